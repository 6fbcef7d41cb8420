/*
 * Collects the folders afresh on each call; the application object must exist first, since
 * applicationDirPath() depends on it.
 */
#include "platform/process_folders.h"

#include <QCoreApplication>

#include <cstdlib>
#include <system_error>

SearchFolders searchFoldersOfProcess(const std::filesystem::path& data) {
    std::error_code error;
    // A current folder that was removed is none.
    std::filesystem::path current = std::filesystem::current_path(error);
    // getenv() gives null for an unset PATH, which pathEntries receives as "".
    const char* path = std::getenv("PATH");
    return {std::move(current), QCoreApplication::applicationDirPath().toStdString(), data,
            pathEntries(path ? path : "", ':')};
}
