#pragma once

#include "platform/seam/desktop.h"

#include <memory>

// Boxes as modal <dialog>s, the error tone through Web Audio, the guide that travels in the
// page for help; a page starts no program and sees no files.
std::unique_ptr<Desktop> makeWebDesktop();
