#pragma once

#include "platform/win32/child_window.h"

class TLabeledEdit;

// An EDIT control whose typed characters (WM_CHAR) go through the field's OnKeyPress.
class Win32Edit final : public ChildPeer<EditPeer> {
public:
    Win32Edit(EditEvents& owner, ControlPeer& parent);

    std::string utf8Text() const override;
    void setUtf8Text(std::string_view text) override;
    void selectWhole() override;
    void nameBy(LabelPeer& label) override;
    HBRUSH colours(HDC dc) override;

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    EditEvents& owner_;
};
