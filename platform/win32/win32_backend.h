#pragma once

#include "platform/backend.h"

// Windows' own windows and controls.
Backend& win32Backend();
