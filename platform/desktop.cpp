#include "platform/desktop.h"

#include "platform/real_desktop.h"

#include <utility>

namespace {
std::unique_ptr<Desktop>& current() {
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop& desktop() {
    if (!current())
        current() = std::make_unique<RealDesktop>();
    return *current();
}

std::unique_ptr<Desktop> useDesktop(std::unique_ptr<Desktop> replacement) {
    return std::exchange(current(), std::move(replacement));
}
