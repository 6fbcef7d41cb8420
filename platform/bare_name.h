#pragma once

#include "platform/bare_name_rules.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The bare-name lookup over std::filesystem: Linux's, and anywhere the C++ library's file
// system is wanted. No toolkit here.

using SearchFolders = BasicSearchFolders<std::filesystem::path>;
using BareNameTarget = BasicBareNameTarget<std::filesystem::path>;

// locateBareNameIn's rules in these folders, names read as UTF-8.
//   with "Tamrel.hlp" in the data folder: "tamrel.hlp" -> Open <data>/Tamrel.hlp
//   "../x" -> nullopt
std::optional<BareNameTarget> locateBareName(std::string_view name, const SearchFolders& folders);
