#pragma once

#include <string>
#include <string_view>

// The application's title, derived from the executable's path: the name after the last
// folder separator, cut at its first full stop, every character after the first in lower
// case.
//   "/usr/bin/tamrel"     -> "tamrel"
//   "/opt/CALC.EXE"       -> "Calc"
//   "Tamrel.Bin.old"      -> "Tamrel"
std::string applicationTitle(std::string_view executablePath);
