#pragma once

#include "platform/seam/file_lookup.h"

// A page's file system, as far as it can see: nothing.
class NoFiles final : public FileLookup {
public:
    std::vector<std::pair<std::string, Path>> entries(const Path&) const override { return {}; }
    bool isFile(const Path&) const override { return false; }
    bool isExecutable(const Path&) const override { return false; }
    Path absolute(const Path& path) const override { return path; }
    std::optional<Path> absoluteEntry(const std::string&) const override { return std::nullopt; }
};
