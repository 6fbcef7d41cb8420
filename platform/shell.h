#pragma once

#include <string>

// Asks the desktop to open a file by bare name ("open" verb, no arguments, no working
// folder), without waiting for it and without reporting the outcome.
void ShellOpen(const std::string& bareName);
