#pragma once

#include "platform/seam/file_lookup.h"

// Windows' own file system for the bare-name lookup, through its wide paths: the C++ library's
// std::filesystem would bring its locales along, half the program. Paths are UTF-8 outside.
class WideFiles final : public FileLookup {
public:
    // The folder's entries but "." and "..", by UTF-8 name, each with `folder`\name.
    //   "C:\\t" holding "Tamrel.hlp" -> {{"Tamrel.hlp", "C:\\t\\Tamrel.hlp"}}
    std::vector<std::pair<std::string, Path>> entries(const Path& folder) const override;
    bool isFile(const Path& path) const override;
    // Such a file that Windows starts as a program: its name ends in .exe, .com, .bat or .cmd.
    bool isExecutable(const Path& path) const override;
    //   "C:\\a\\..\\b.exe" -> "C:\\b.exe"
    Path absolute(const Path& path) const override;
    // A drive's (C:\...) or a network (\\server\...) path; nullopt for any other.
    //   "C:\\tools" -> itself;  "tools", "\\tools", "C:tools" -> nullopt
    std::optional<Path> absoluteEntry(const std::string& entry) const override;
};
