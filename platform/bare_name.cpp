#include "platform/bare_name.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Names are UTF-8 everywhere; on Windows a path's narrow string is the ANSI code page instead,
// which cannot spell every name a folder may hold.
class LibraryFiles {
public:
    using Path = fs::path;

    std::vector<std::pair<std::string, Path>> entries(const Path& folder) const {
        std::vector<std::pair<std::string, Path>> found;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::u8string name = it->path().filename().u8string();
            found.emplace_back(std::string(name.begin(), name.end()), it->path());
        }
        return found;
    }

    // Follows links: a link to a file is that file, a dangling one is nothing.
    bool isFile(const Path& path) const {
        std::error_code error;
        return fs::is_regular_file(fs::status(path, error));
    }

    bool isExecutable(const Path& path) const {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        constexpr fs::perms anyExecute =
            fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        return fs::is_regular_file(status) &&
               (status.permissions() & anyExecute) != fs::perms::none;
    }

    Path absolute(const Path& path) const {
        std::error_code error;
        Path absolute = fs::absolute(path, error);
        return error ? path : absolute;
    }

    std::optional<Path> absoluteEntry(const std::string& utf8) const {
        Path entry(std::u8string(utf8.begin(), utf8.end()));
        if (!entry.is_absolute())
            return std::nullopt;
        return entry;
    }
};

} // namespace

std::optional<BareNameTarget> locateBareName(std::string_view name, const SearchFolders& folders) {
    return locateBareNameIn(name, folders, LibraryFiles{});
}
