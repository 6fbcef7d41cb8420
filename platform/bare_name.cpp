/*
 * Finds a file by bare name. locateBareName refuses anything with a folder in it, chooses the
 * folders and the file test by whether the name ends in ".exe", and leaves the search to findIn,
 * which takes the first candidate that passes. Folders are read afresh on each lookup, and one
 * that cannot be read is passed over instead of raising an exception.
 */
#include "platform/bare_name.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

char lowerAscii(char c) {
    // Independent of the locale; the bytes of a non-ASCII UTF-8 letter are left alone, so such
    // letters match only in the same case.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first, because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

// Names are UTF-8 everywhere; on Windows a path's narrow string is the ANSI code page instead,
// which cannot spell every name a folder may hold.
std::string utf8Name(const fs::path& path) {
    const std::u8string name = path.filename().u8string();
    return {name.begin(), name.end()};
}

fs::path utf8Path(const std::string& text) {
    // The char8_t string tells fs::path that the bytes are UTF-8; a plain std::string would be
    // read in the system's narrow encoding.
    return fs::path(std::u8string(text.begin(), text.end()));
}

bool isBareName(std::string_view name) {
    // Both separators are refused on every system, so "sub\x" is no bare name on Linux either.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// Follows links: a link to a file is that file, a dangling one is nothing.
bool isRegularFile(const fs::path& path) {
    std::error_code error;
    // After a failure the status is not that of a regular file, so the error code needs no check
    // of its own.
    return fs::is_regular_file(fs::status(path, error));
}

bool isExecutableFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    constexpr fs::perms anyExecute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // Any one of the three execute bits is enough.
    return fs::is_regular_file(status) && (status.permissions() & anyExecute) != fs::perms::none;
}

// The entries of `folder` spelled like `name`, the exact spelling first, then the others in
// the order of their names (so that the choice does not depend on the directory's order).
std::vector<fs::path> spellingsIn(const fs::path& folder, std::string_view name) {
    std::vector<fs::path> exact;
    std::vector<fs::path> others;
    std::error_code error;
    // A failure while reading ends the loop and keeps the entries gathered so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = utf8Name(it->path());
        if (entry == name)
            exact.push_back(it->path());
        else if (sameIgnoringCase(entry, name))
            others.push_back(it->path());
    }
    // For "tamrel.hlp", a folder with all three spellings gives "tamrel.hlp", "TAMREL.HLP",
    // "Tamrel.hlp".
    std::sort(others.begin(), others.end());
    exact.insert(exact.end(), others.begin(), others.end());
    return exact;
}

// Folder order outranks spelling: a match in another case in the first folder beats an exact one
// in the second. A candidate that fails the test does not end the search; the next spelling or
// folder is tried.
template <class Acceptable>
std::optional<fs::path> findIn(const std::vector<fs::path>& folders, std::string_view name,
                               Acceptable acceptable) {
    for (const fs::path& folder : folders) {
        if (folder.empty())
            continue;
        for (const fs::path& candidate : spellingsIn(folder, name)) {
            if (acceptable(candidate)) {
                std::error_code error;
                const fs::path absolute = fs::absolute(candidate, error);
                return error ? candidate : absolute;
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool isProgramName(std::string_view name) {
    constexpr std::string_view extension = ".exe";
    // Strictly longer, so ".exe" alone is no program and the start of the suffix cannot wrap below
    // zero.
    return name.size() > extension.size() &&
           sameIgnoringCase(name.substr(name.size() - extension.size()), extension);
}

std::vector<std::string> pathEntries(std::string_view pathVariable, char separator) {
    std::vector<std::string> entries;
    if (pathVariable.empty())
        return entries;
    for (std::size_t start = 0;;) {
        const std::size_t end = pathVariable.find(separator, start);
        // At the last entry end is npos, and the oversized count makes substr run to the end of
        // the text. A trailing separator gives a last empty entry: "a:" becomes "a" and "".
        entries.emplace_back(pathVariable.substr(start, end - start));
        if (end == std::string_view::npos)
            return entries;
        start = end + 1;
    }
}

std::optional<BareNameTarget> locateBareName(std::string_view name, const SearchFolders& folders) {
    if (!isBareName(name))
        return std::nullopt;
    if (isProgramName(name)) {
        std::vector<fs::path> programFolders{folders.program};
        for (const std::string& entry : folders.path) {
            if (utf8Path(entry).is_absolute())
                programFolders.push_back(utf8Path(entry));
        }
        if (auto found = findIn(programFolders, name, isExecutableFile))
            return BareNameTarget{BareNameTarget::Action::Start, *found};
        // A program name never falls through to the document search, so a file that may not be
        // executed is not opened instead.
        return std::nullopt;
    }
    if (auto found = findIn({folders.current, folders.program, folders.data}, name, isRegularFile))
        return BareNameTarget{BareNameTarget::Action::Open, *found};
    return std::nullopt;
}
