#include "platform/seam/toolkit_options.h"

// A page has no command line.
const ToolkitOptions& toolkitOptions() {
    static const ToolkitOptions none{};
    return none;
}
