#pragma once

#include "platform/seam/program.h"

// The program from start to end is ProgramMain: each backend's entry point (platform/<backend>/)
// installs its backend and hands it the arguments in UTF-8, the program's name first.
//   ProgramMain(2, {"tamrel", "--version"}) prints "tamrel 1.0.0" and returns 0
