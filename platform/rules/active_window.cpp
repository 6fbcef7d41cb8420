#include "platform/rules/active_window.h"

namespace {
ModalOwner*& current() {
    static ModalOwner* window = nullptr;
    return window;
}
} // namespace

ModalOwner* activeWindow() {
    return current();
}

void setActiveWindow(ModalOwner* window) {
    current() = window;
}

void forgetActiveWindow(const ModalOwner* window) {
    if (current() == window)
        current() = nullptr;
}
