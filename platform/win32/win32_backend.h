#pragma once

#include "platform/seam/backend.h"

// Windows' own windows and controls.
Backend& win32Backend();
