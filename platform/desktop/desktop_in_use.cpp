#include "platform/desktop/desktop_in_use.h"

#include "platform/seam/backend.h"

#include <utility>

namespace {
std::unique_ptr<Desktop>& current() {
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop& desktop() {
    if (!current())
        current() = currentBackend().makeDesktop();
    return *current();
}

std::unique_ptr<Desktop> useDesktop(std::unique_ptr<Desktop> replacement) {
    return std::exchange(current(), std::move(replacement));
}
