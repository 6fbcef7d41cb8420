#pragma once
// One start of a Windows program, timed from inside Windows (under wine here).
#include "start_comparison.h"

#include <string>

// Starts the program, waits until it shows a top-level window, notes its peak working set,
// then ends the process. Throws when no window comes within 60 s.
//   measureStart(L"Z:\\work\\build-windows\\app\\tamrel.exe") -> {412.0, 9.3}
StartSample measureStart(const std::wstring& program);
