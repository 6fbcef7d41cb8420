#pragma once

#include "platform/seam/desktop.h"

#include <memory>

// The system's message boxes, beep, shell and help viewer.
std::unique_ptr<Desktop> makeWin32Desktop();
