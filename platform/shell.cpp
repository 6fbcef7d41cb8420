#include "platform/shell.h"

#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/process_folders.h"

#include <filesystem>

void ShellOpen(const std::string& bareName) {
    desktop().open(bareName);
}

std::optional<BareNameTarget> ShellLocate(const std::string& bareName) {
    const std::filesystem::path dataFolder =
        std::filesystem::path(Application->HelpFile).parent_path();
    return locateBareName(bareName, searchFoldersOfProcess(dataFolder));
}

bool ShellFinds(const std::string& bareName) {
    return ShellLocate(bareName).has_value();
}
