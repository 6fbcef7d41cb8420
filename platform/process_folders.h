#pragma once

#include "platform/bare_name.h"

// The folders this process looks in for a bare name: its current folder, its executable's
// folder, `data`, and PATH's entries as given.
//   with PATH "/usr/bin::bin": {<cwd>, <folder of the executable>, data, {"/usr/bin", "", "bin"}}
SearchFolders searchFoldersOfProcess(const std::filesystem::path& data);
