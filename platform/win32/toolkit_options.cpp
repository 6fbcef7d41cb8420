#include "platform/seam/toolkit_options.h"

// Windows' own controls take no options from the command line.
const ToolkitOptions& toolkitOptions() {
    static const ToolkitOptions none{};
    return none;
}
