#include "platform/qt/qt_application.h"

#include "platform/qt/desktop_language.h"
#include "platform/qt/lean_style.h"
#include "platform/qt/startup_failure.h"
#include "platform/rules/application_title.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

QtApplication::QtApplication() = default;
QtApplication::~QtApplication() = default;

ProgramPath QtApplication::initialize(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    for (std::string& argument : arguments_)
        argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QCoreApplication::setApplicationName(
        QString::fromStdString(applicationTitle(arguments_.front())));
    qt_ = std::make_unique<QApplication>(argc_, argv_.data());
    qInstallMessageHandler(previous);
    startupLog().clear();
    // The desktop entry is named after the executable; naming it lets the desktop match the
    // window to the entry's icon and name.
    QGuiApplication::setDesktopFileName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QApplication::setStyle(new LeanStyle);
    speakDesktopLanguage();
    return {QCoreApplication::applicationFilePath().toStdString(), "/"};
}

void QtApplication::run() {
    QApplication::exec();
}

void QtApplication::quit() {
    QApplication::quit();
}
