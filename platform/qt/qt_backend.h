#pragma once

#include "platform/backend.h"

// Qt 6 Widgets: Linux's windows.
Backend& qtBackend();
