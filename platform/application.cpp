#include "platform/application.h"

#include "platform/application_title.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/lean_style.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

TApplication* Application = nullptr;

namespace {

// Qt aborts when its display cannot be reached; during start-up that becomes one plain
// line and a clean exit instead, and Qt's own lines are held back.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "%s: cannot open a display (DISPLAY=%s); start it in a graphical session\n",
                 qPrintable(QCoreApplication::applicationName()),
                 display.isEmpty() ? "not set" : display.constData());
    std::_Exit(1);
}

} // namespace

TApplication::TApplication(const char* programPath)
    : programPath_(programPath ? programPath : "") {
    argv_[0] = programPath_.data();
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    qt_.reset();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QCoreApplication::setApplicationName(QString::fromStdString(applicationTitle(programPath_)));
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    qInstallMessageHandler(previous);
    title_ = applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // The desktop entry is named after the executable; naming it lets the desktop match the
    // window to the entry's icon and name.
    QGuiApplication::setDesktopFileName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QApplication::setStyle(new LeanStyle);
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

void TApplication::Run() {
    if (TForm* main = MainForm())
        main->Show();
    QApplication::exec();
}

void TApplication::ShowException(const std::string& message) {
    showModalMessage(message, MessageIcon::Error);
}
