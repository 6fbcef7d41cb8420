#pragma once

#include "platform/bare_name.h"

#include <optional>
#include <string_view>

// The folders this process looks in for a bare name: its current folder, its executable's
// folder, `data`, and PATH's entries as given.
//   with PATH "/usr/bin::bin": {<cwd>, <folder of the executable>, data, {"/usr/bin", "", "bin"}}
SearchFolders searchFoldersOfProcess(const std::filesystem::path& data);

// What the desktop opens by that name: locateBareName in this process's folders with the
// application's data folder (HelpFile's).
std::optional<BareNameTarget> locateForProcess(std::string_view bareName);
