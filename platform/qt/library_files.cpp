/*
 * Answers file queries through std::filesystem, with UTF-8 strings as paths on the outside. Each
 * query converts its argument with pathOf, and paths read back go through utf8Of. File-system
 * errors are taken as error codes, so a missing folder gives an empty list and a missing file
 * gives false.
 */
#include "platform/qt/library_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A path's narrow string is the system's code page somewhere; its u8string is UTF-8 always.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace

std::vector<std::pair<std::string, LibraryFiles::Path>>
LibraryFiles::entries(const Path& folder) const {
    std::vector<std::pair<std::string, Path>> found;
    std::error_code error;
    // Advancing with increment reports an error in the code, where ++ would throw; the entries
    // read before the error are still returned.
    for (fs::directory_iterator it(pathOf(folder), error), end; !error && it != end;
         it.increment(error))
        found.emplace_back(utf8Of(it->path().filename()), utf8Of(it->path()));
    return found;
}

bool LibraryFiles::isFile(const Path& path) const {
    std::error_code error;
    // status follows symbolic links, so a link to a regular file counts as a file.
    return fs::is_regular_file(fs::status(pathOf(path), error));
}

bool LibraryFiles::isExecutable(const Path& path) const {
    std::error_code error;
    const fs::file_status status = fs::status(pathOf(path), error);
    constexpr fs::perms anyExecute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // One execute bit of the three is enough: mode 0644 fails, 0744 passes. Folders carry these
    // bits too, hence the test for a regular file.
    return fs::is_regular_file(status) && (status.permissions() & anyExecute) != fs::perms::none;
}

LibraryFiles::Path LibraryFiles::absolute(const Path& path) const {
    std::error_code error;
    const fs::path absolute = fs::absolute(pathOf(path), error);
    // A relative path is completed from the current folder, and the file need not exist; on
    // failure the path comes back as given.
    return error ? path : utf8Of(absolute);
}

std::optional<LibraryFiles::Path> LibraryFiles::absoluteEntry(const std::string& entry) const {
    if (!pathOf(entry).is_absolute())
        return std::nullopt;
    return entry;
}
