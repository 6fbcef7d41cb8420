#pragma once

#include "platform/seam/backend.h"

// Qt 6 Widgets: Linux's windows.
Backend& qtBackend();
