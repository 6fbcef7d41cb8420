#include "platform/qt/real_desktop.h"

#include "platform/controls/application.h"
#include "platform/desktop/process_lookup.h"
#include "platform/qt/error_sound.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_conversions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

void RealDesktop::showMessage(const std::string& title, const std::string& text, MessageIcon icon) {
    runMessageBox(title, text, icon);
}

void RealDesktop::errorSound() {
    playErrorSound();
}

void RealDesktop::open(const std::string& bareName) {
    const auto target = locateForProcess(bareName);
    if (!target)
        return;
    const QString path = QString::fromStdString(target->path);
    if (target->action == BareNameTarget::Action::Start)
        QProcess::startDetached(path, {});
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Linux has no help viewer that takes a context number; the closest is to open the help
// file itself with the desktop's viewer for it, which shows its beginning (context 0). The
// program run from its build folder finds the guide of its tree beside itself, and takes it
// before an installed one, which belongs to another build. A help file that is in neither
// place is not handed to the viewer.
void RealDesktop::showHelp(const std::string& helpFile, int /*context*/) {
    const QFileInfo installed(toQString(helpFile));
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()), installed.fileName());
    for (const QFileInfo& file : {beside, installed}) {
        if (file.isFile()) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
            return;
        }
    }
}
