#include "platform/qt/qt_application.h"

#include "platform/application_title.h"
#include "platform/qt/lean_style.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include <cstdio>
#include <cstdlib>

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

QtApplication::QtApplication() = default;
QtApplication::~QtApplication() = default;

ProgramPath QtApplication::initialize(const std::string& programPath) {
    programPath_ = programPath;
    argv_[0] = programPath_.data();
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QCoreApplication::setApplicationName(QString::fromStdString(applicationTitle(programPath_)));
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    qInstallMessageHandler(previous);
    // The desktop entry is named after the executable; naming it lets the desktop match the
    // window to the entry's icon and name.
    QGuiApplication::setDesktopFileName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(new LeanStyle);
    return {QCoreApplication::applicationFilePath().toStdString(), "/"};
}

void QtApplication::run() {
    QApplication::exec();
}
