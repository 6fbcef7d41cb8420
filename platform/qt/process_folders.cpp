#include "platform/qt/process_folders.h"

#include "platform/application.h"
#include "platform/shell.h"

#include <QCoreApplication>

#include <cstdlib>
#include <system_error>

SearchFolders searchFoldersOfProcess(const std::filesystem::path& data) {
    std::error_code error;
    // A current folder that was removed is none.
    std::filesystem::path current = std::filesystem::current_path(error);
    const char* path = std::getenv("PATH");
    return {std::move(current), QCoreApplication::applicationDirPath().toStdString(), data,
            pathEntries(path ? path : "", ':')};
}

std::optional<BareNameTarget> locateForProcess(std::string_view bareName) {
    const std::filesystem::path dataFolder =
        std::filesystem::path(Application->HelpFile).parent_path();
    return locateBareName(bareName, searchFoldersOfProcess(dataFolder));
}

bool ShellFinds(const std::string& bareName) {
    return locateForProcess(bareName).has_value();
}
