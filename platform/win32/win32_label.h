#pragma once

#include "platform/win32/child_window.h"

// A STATIC control: plain text (no & mnemonics), top left, on the face colour.
class Win32Label final : public ChildPeer<LabelPeer> {
public:
    explicit Win32Label(ControlPeer& parent);

    std::string utf8Text() const override;
    void setUtf8Text(std::string_view text) override;
    void wrapWords(bool wrap) override;
    // A static control's text cannot be selected, as on the original platform.
    void selectableByMouse(bool) override {}
    HBRUSH colours(HDC dc) override;
};
