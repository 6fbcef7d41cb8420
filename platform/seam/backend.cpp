#include "platform/seam/backend.h"

#include <cstdio>
#include <cstdlib>

namespace {
Backend*& installed() {
    static Backend* backend = nullptr;
    return backend;
}
} // namespace

void useBackend(Backend& backend) {
    installed() = &backend;
}

// An entry point that forgot useBackend is a fault of the build, not of the user's input.
Backend& currentBackend() {
    if (!installed()) {
        std::fputs("tamrel: no windowing backend was installed\n", stderr);
        std::abort();
    }
    return *installed();
}
