#pragma once

// The program the layer runs, defined by the application (app/): its arguments in UTF-8, the
// program's name first; returns the exit code. Each backend's entry point installs its
// backend, hands the system's arguments over in UTF-8 and returns what this returns.
int ProgramMain(int argc, char* argv[]);
