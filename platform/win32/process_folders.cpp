/*
 * Builds the search folders afresh on each call from the process's present state and the caller's
 * data folder.
 */
#include "platform/process_folders.h"

#include "platform/win32/program_folder.h"
#include "platform/win32/wide_text.h"

#include <cstdlib>
#include <system_error>

SearchFolders searchFoldersOfProcess(const std::filesystem::path& data) {
    std::error_code error;
    // A current folder that was removed is none.
    std::filesystem::path current = std::filesystem::current_path(error);
    // The result is null when PATH is unset; an empty text is split then.
    const wchar_t* path = _wgetenv(L"PATH");
    return {std::move(current), programFolder(), data, pathEntries(narrow(path ? path : L""), ';')};
}
