#include "platform/rules/modal_box.h"

namespace {
int& openBoxes() {
    static int count = 0;
    return count;
}
} // namespace

bool modalBoxOpen() {
    return openBoxes() > 0;
}

ModalBoxScope::ModalBoxScope() {
    ++openBoxes();
}

ModalBoxScope::~ModalBoxScope() {
    --openBoxes();
}
