#include "platform/application.h"

#include "platform/application_title.h"
#include "platform/desktop.h"
#include "platform/desktop_language.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/global_menu_question.h"
#include "platform/lean_style.h"
#include "platform/startup_failure.h"
#include "platform/window_icon.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

TApplication* Application = nullptr;

namespace {

std::vector<std::string>& startupLog() {
    static std::vector<std::string> log;
    return log;
}

// Qt aborts when its display platform fails; during start-up that becomes one line, with
// the reasons Qt logged before, and a clean exit instead. Qt's own lines are held back.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    startupLog().push_back(message.toStdString());
    if (type != QtFatalMsg)
        return;
    const DisplaySetting setting{qEnvironmentVariable("DISPLAY").toStdString(),
                                 qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                                 qEnvironmentVariable("QT_QPA_PLATFORM").toStdString()};
    const std::string line = startupFailureLine(QCoreApplication::applicationName().toStdString(),
                                                setting, startupLog());
    std::fprintf(stderr, "%s\n", line.c_str());
    std::_Exit(1);
}

} // namespace

TApplication::TApplication(const char* programPath)
    : TApplication(std::vector<std::string>{programPath ? programPath : ""}) {}

TApplication::TApplication(int argc, char* argv[])
    : TApplication(std::vector<std::string>(argv, argv + argc)) {}

TApplication::TApplication(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)) {
    if (arguments_.empty())
        arguments_.emplace_back();
    for (std::string& argument : arguments_)
        argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    globalMenu_.reset();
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
    startupLog().clear();
    title_ = applicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // The desktop entry is named after the executable; naming it lets the desktop match the
    // window to the entry's icon and name.
    QGuiApplication::setDesktopFileName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QApplication::setStyle(new LeanStyle);
    speakDesktopLanguage();
    globalMenu_ = std::make_unique<GlobalMenuQuestion>();
}

void TApplication::PrepareMenuBar() {
    if (globalMenu_ && !globalMenu_->globalMenuShown())
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    globalMenu_.reset();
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
