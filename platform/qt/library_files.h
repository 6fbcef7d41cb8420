#pragma once

#include "platform/seam/file_lookup.h"

// The C++ library's file system (std::filesystem) for the bare-name lookup, names and paths in
// UTF-8: Linux's.
class LibraryFiles final : public FileLookup {
public:
    std::vector<std::pair<std::string, Path>> entries(const Path& folder) const override;
    // Follows links: a link to a file is that file, a dangling one is nothing.
    bool isFile(const Path& path) const override;
    // A regular file with an execute bit set.
    bool isExecutable(const Path& path) const override;
    Path absolute(const Path& path) const override;
    std::optional<Path> absoluteEntry(const std::string& entry) const override;
};
