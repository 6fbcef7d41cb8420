/*
 * Asks Windows for the executable's full path and derives the rest from it: the folder is that
 * path cut before its last separator, and a relative path is joined to that folder.
 */
#include "platform/win32/program_folder.h"

#include <windows.h>

std::wstring programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer's means the path was cut short, so the buffer doubles (260,
        // then 520); 0, a failure, ends the loop with an empty path.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path;
}

std::wstring programFolder() {
    const std::wstring path = programPath();
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring besideProgram(const std::wstring& path) {
    const bool absolute = (path.size() > 1 && path[1] == L':') ||
                          (!path.empty() && (path[0] == L'\\' || path[0] == L'/'));
    return absolute ? path : programFolder() + L"\\" + path;
}
