#pragma once

#include "platform/desktop/bare_name_rules.h"

#include <optional>
#include <string>
#include <string_view>

// The folders this process looks in for a bare name: its current folder, its executable's
// folder, `data`, and PATH's entries as given.
//   with PATH "/usr/bin::bin": {<cwd>, <folder of the executable>, data, {"/usr/bin", "", "bin"}}
SearchFolders searchFoldersOfProcess(const std::string& data);

// What the desktop opens by that name: the bare-name rules in this process's folders, with
// the application's data folder (HelpFile's), over the backend's file system.
std::optional<BareNameTarget> locateForProcess(std::string_view bareName);

// The folder part of `file`, a root kept; none for a bare name.
//   ("/usr/share/tamrel/tamrel.html", "/") -> "/usr/share/tamrel";  ("/x", "/") -> "/"
//   ("C:\\Tamrel\\tamrel.html", "\\/") -> "C:\\Tamrel";  ("tamrel.html", "/") -> ""
std::string folderOf(const std::string& file, std::string_view separators);
