#pragma once

#include "platform/seam/desktop.h"

#include <memory>

// The backend's desktop, until a replacement is installed.
Desktop& desktop();
// Replaces the desktop (nullptr restores the backend's); returns the one it replaced.
std::unique_ptr<Desktop> useDesktop(std::unique_ptr<Desktop> replacement);
