#include "platform/application.h"

#include "platform/application_title.h"
#include "platform/desktop.h"
#include "platform/desktop_language.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/lean_style.h"
#include "platform/window_icon.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include <array>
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
    : TApplication(1, std::array{const_cast<char*>(programPath ? programPath : "")}.data()) {}

TApplication::TApplication(int argc, char* argv[])
    : arguments_(argv, argv + argc) {
    if (arguments_.empty())
        arguments_.emplace_back();
    argc_ = static_cast<int>(arguments_.size());
    for (std::string& argument : arguments_)
        argv_.push_back(argument.data());
    argv_.push_back(nullptr);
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
    QCoreApplication::setApplicationName(
        QString::fromStdString(applicationTitle(arguments_.front())));
    qt_ = std::make_unique<QApplication>(argc_, argv_.data());
    qInstallMessageHandler(previous);
    title_ = applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // The desktop entry is named after the executable; naming it lets the desktop match the
    // window to the entry's icon and name.
    QGuiApplication::setDesktopFileName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new LeanStyle);
    speakDesktopLanguage();
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        setIconOnceShown(*main, IconFile);
        main->Show();
    }
    QApplication::exec();
}

void TApplication::HelpContext(int context) {
    desktop().showHelp(HelpFile, context);
}

void TApplication::ShowException(const std::string& message) {
    showModalMessage(message, MessageIcon::Error);
}
