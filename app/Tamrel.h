#pragma once

// The program from start to end: its arguments in UTF-8, the program's name first, as each
// system's entry point (main.cpp, windows_main.cpp) hands them over; returns the exit code.
//   runTamrel(2, {"tamrel", "--version"}) prints "tamrel 1.0.0" and returns 0
int runTamrel(int argc, char* argv[]);
