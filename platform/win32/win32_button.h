#pragma once

#include "platform/win32/child_window.h"

class TButton;

// A BUTTON pressed by Enter or Space on the key press, never on a release, and by the mouse.
class Win32Button final : public ChildPeer<ButtonPeer> {
public:
    Win32Button(ButtonEvents& owner, ControlPeer& parent);

    void setUtf8Caption(std::string_view caption) override;
    void useCursor(TCursor cursor) override { cursor_ = cursor; }
    void notified(WORD code) override;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    ButtonEvents& owner_;
    TCursor cursor_ = crDefault;
};
