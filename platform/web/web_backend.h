#pragma once

#include "platform/seam/backend.h"

// The window as elements of a web page, the program compiled to WebAssembly.
Backend& webBackend();
