#pragma once

#include <string>

// Asks the desktop to open a file by bare name ("open" verb, no arguments, no working
// folder), without waiting for it and without reporting the outcome.
void ShellOpen(const std::string& bareName);

// Whether ShellOpen would find something to open or start by that name, where it looks: the
// bare-name rules (platform/desktop/bare_name_rules.h) in this process's folders with the
// application's data folder (HelpFile's), over the backend's file system.
//   with "Tamrel.hlp" in the program's data folder: ShellFinds("tamrel.hlp") == true
//   ShellFinds("missing.hlp") == false
bool ShellFinds(const std::string& bareName);
