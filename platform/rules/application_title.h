#pragma once

#include <string>
#include <string_view>

// The application's title, derived from the executable's path: the name after the last
// folder separator (any of `separators`), cut at its first full stop, every character
// after the first in lower case.
//   "/usr/bin/tamrel"                   -> "tamrel"
//   "/opt/CALC.EXE"                     -> "Calc"
//   "Tamrel.Bin.old"                    -> "Tamrel"
//   "C:\Program Files\TAMREL.EXE", "\\" -> "Tamrel"
std::string applicationTitle(std::string_view executablePath, std::string_view separators = "/");

// The title of this run, which captions its message boxes: set once the application knows
// its executable, empty before.
const std::string& currentTitle();
void setCurrentTitle(std::string title);
