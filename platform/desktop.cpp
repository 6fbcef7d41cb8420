/*
 * Holds the one Desktop in use, made on the first desktop() call and again after a null
 * replacement.
 */
#include "platform/desktop.h"

#include <utility>

namespace {
std::unique_ptr<Desktop>& current() {
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop& desktop() {
    if (!current())
        current() = makeRealDesktop();
    return *current();
}

std::unique_ptr<Desktop> useDesktop(std::unique_ptr<Desktop> replacement) {
    return std::exchange(current(), std::move(replacement));
}
