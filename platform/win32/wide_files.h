#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Windows' own file system for the bare-name rules (platform/bare_name_rules.h), in its wide
// paths: the C++ library's std::filesystem would bring its locales along, half the program.
class WideFiles {
public:
    using Path = std::wstring;

    // The folder's entries but "." and "..", by UTF-8 name, each with `folder`\name.
    //   L"C:\\t" holding "Tamrel.hlp" -> {{"Tamrel.hlp", L"C:\\t\\Tamrel.hlp"}}
    std::vector<std::pair<std::string, Path>> entries(const Path& folder) const;
    // A regular file (not a folder), a link to one included.
    bool isFile(const Path& path) const;
    // Such a file that Windows starts as a program: its name ends in .exe, .com, .bat or .cmd.
    bool isExecutable(const Path& path) const;
    //   L"C:\\a\\..\\b.exe" -> L"C:\\b.exe"
    Path absolute(const Path& path) const;
    // A drive's (C:\...) or a network (\\server\...) path; nullopt for any other.
    //   "C:\\tools" -> L"C:\\tools";  "tools", "\\tools", "C:tools" -> nullopt
    std::optional<Path> absoluteEntry(const std::string& utf8) const;
};
