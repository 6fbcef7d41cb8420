#pragma once

// The window whose control most recently became active: a modal box hands the keyboard
// back to it when it closes.
class ModalOwner {
public:
    // The box has closed: take the window and its active control's focus back, without
    // running any OnEnter.
    virtual void modalEnded() = 0;
    // Takes the keyboard focus from every control of the window.
    virtual void focusNoControl() = 0;

protected:
    ~ModalOwner() = default;
};

ModalOwner* activeWindow();
void setActiveWindow(ModalOwner* window);
// Forgets `window` if it is the active one (it is going away).
void forgetActiveWindow(const ModalOwner* window);
