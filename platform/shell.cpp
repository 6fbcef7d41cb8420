#include "platform/shell.h"

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/qt_conversions.h"

#include <QFileInfo>

void ShellOpen(const std::string& bareName) {
    desktop().open(bareName);
}

std::optional<BareNameTarget> ShellLocate(const std::string& bareName) {
    const QString dataFolder = QFileInfo(toQString(Application->HelpFile)).absolutePath();
    return locateBareName(toQString(bareName), searchFoldersOfProcess(dataFolder));
}

bool ShellFinds(const std::string& bareName) {
    return ShellLocate(bareName).has_value();
}
