#include "platform/seam/toolkit_options.h"

// The fake toolkit takes no options from the command line.
const ToolkitOptions& toolkitOptions() {
    static const ToolkitOptions none{};
    return none;
}
