/*
 * Answers the lookup's questions about folders and paths through Windows' wide calls, widening
 * UTF-8 arguments on the way in and narrowing names and paths on the way out. Failures are not
 * reported as errors: a folder that can't be searched has no entries, a path without a status is
 * neither file nor executable, and a path that can't be resolved comes back unchanged.
 */
#include "platform/win32/wide_files.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <sys/stat.h>

namespace {

bool isSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// The system's own stat: it follows links, and marks as executable what Windows starts.
std::optional<unsigned short> modeOf(const std::wstring& path) {
    struct _stat64 status {};
    if (_wstat64(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_mode;
}

} // namespace

std::vector<std::pair<std::string, WideFiles::Path>> WideFiles::entries(const Path& folder) const {
    std::vector<std::pair<std::string, Path>> found;
    const std::wstring wide = widen(folder);
    // A root already ends in a separator: "C:\" is searched as "C:\*", while "C:\t" becomes
    // "C:\t\*".
    const std::wstring prefix = isSeparator(wide.back()) ? wide : wide + L"\\";
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileExW((prefix + L"*").c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..")
            found.emplace_back(narrow(name), narrow(prefix + entry.cFileName));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return found;
}

bool WideFiles::isFile(const Path& path) const {
    const auto mode = modeOf(widen(path));
    return mode && (*mode & _S_IFMT) == _S_IFREG;
}

bool WideFiles::isExecutable(const Path& path) const {
    const auto mode = modeOf(widen(path));
    return mode && (*mode & _S_IFMT) == _S_IFREG && (*mode & _S_IEXEC);
}

WideFiles::Path WideFiles::absolute(const Path& path) const {
    const std::wstring wide = widen(path);
    // Without a buffer the call returns the size needed, terminating null included; the second
    // call returns the length without it. For "C:\b.exe" these are 9 and 8, so a length not below
    // the size means the result did not fit.
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return path;
    full.resize(length);
    return narrow(full);
}

std::optional<WideFiles::Path> WideFiles::absoluteEntry(const std::string& entry) const {
    // Only the text is examined, not the disk. The sizes are tested first so that no index runs
    // past a short entry.
    const bool drive = entry.size() >= 3 && entry[1] == ':' && isSeparator(entry[2]);
    const bool network = entry.size() >= 2 && isSeparator(entry[0]) && isSeparator(entry[1]);
    if (!drive && !network)
        return std::nullopt;
    return entry;
}
