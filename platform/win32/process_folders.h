#pragma once

#include "platform/bare_name_rules.h"
#include "platform/win32/wide_files.h"

#include <optional>
#include <string>
#include <string_view>

using WideSearchFolders = BasicSearchFolders<WideFiles::Path>;
using WideBareNameTarget = BasicBareNameTarget<WideFiles::Path>;

// The folders this process looks in for a bare name: its current folder, its executable's
// folder, `data`, and PATH's entries as given (split at ';').
//   with PATH "C:\\tools;;bin": {<cwd>, <folder of the executable>, data, {"C:\\tools", "", "bin"}}
WideSearchFolders searchFoldersOfProcess(const std::wstring& data);

// What the desktop opens by that name: the bare-name rules in this process's folders with the
// application's data folder (HelpFile's).
std::optional<WideBareNameTarget> locateForProcess(std::string_view bareName);
