#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the bare-name rules (platform/desktop/bare_name_rules.h) work on and find, over any
// kind of path. The folders of the process that asks.
template <class Path> struct BasicSearchFolders {
    Path current;
    Path program; // the executable's own folder
    Path data;    // the help file's installed folder
    std::vector<std::string>
        path; // PATH's entries as given (UTF-8), empty and relative ones included
};

enum class BareNameAction { Start, Open };

template <class Path> struct BasicBareNameTarget {
    using Action = BareNameAction;
    Action action;
    Path path; // absolute
    bool operator==(const BasicBareNameTarget&) const = default;
};

// The file system as the bare-name rules see it, every path in UTF-8. A backend adapts its
// system's own: the C++ library's std::filesystem, Windows' wide paths, an in-memory tree in
// tests.
class FileLookup {
public:
    using Path = std::string;

    virtual ~FileLookup() = default;
    // The folder's entries but "." and "..", by name, each with its path; none when the folder
    // cannot be read.
    virtual std::vector<std::pair<std::string, Path>> entries(const Path& folder) const = 0;
    // A regular file (not a folder), a link to one included.
    virtual bool isFile(const Path& path) const = 0;
    // Such a file that the system starts as a program.
    virtual bool isExecutable(const Path& path) const = 0;
    // The path itself when it cannot be made absolute.
    virtual Path absolute(const Path& path) const = 0;
    // A PATH entry when it is absolute; nullopt for any other.
    virtual std::optional<Path> absoluteEntry(const std::string& entry) const = 0;
};

using SearchFolders = BasicSearchFolders<std::string>;
using BareNameTarget = BasicBareNameTarget<std::string>;

// Where this process stands, as its system tells it.
struct ProcessFolders {
    std::string current; // empty when it was removed
    std::string program; // the executable's folder
    std::string pathVariable;
    char pathSeparator; // between PATH's entries
    std::string_view folderSeparators;
};
