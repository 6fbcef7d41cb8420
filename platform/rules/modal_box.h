#pragma once

// Whether a modal box is open. The window takes no input then: on the desktop the toolkit's
// own modality keeps it away; a backend that cannot block (the browser suspends the call that
// shows the box) may still deliver some, and the layer refuses it: no key is typed, no Tab
// moves, no button or menu item runs.
bool modalBoxOpen();

// Marks a modal box as open for its lifetime; boxes nest.
class ModalBoxScope {
public:
    ModalBoxScope();
    ~ModalBoxScope();
    ModalBoxScope(const ModalBoxScope&) = delete;
    ModalBoxScope& operator=(const ModalBoxScope&) = delete;
};
