#pragma once

#include "platform/win32/child_window.h"

#include <optional>

// A STATIC control: plain text (no & mnemonics), top left, on the face colour. A result text
// (selectable by the mouse) offers to copy its text from its context menu and is a live
// region: screen readers read out each new text. "Выделить всё" or a drag across it selects
// the whole text, one result text at a time.
class Win32Label final : public ChildPeer<LabelPeer> {
public:
    explicit Win32Label(ControlPeer& parent);

    std::string utf8Text() const override;
    void setUtf8Text(std::string_view text) override;
    void wrapWords(bool wrap) override;
    void selectableByMouse(bool selectable) override;
    HBRUSH colours(HDC dc) override;

    // Ctrl+C, wherever the focus is in `form`: copies the result text shown selected there;
    // false when none is.
    static bool copySelection(HWND form);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void openCopyMenu(POINT screenPoint);
    void showSelected(bool selected);
    static Win32Label* selectedIn(HWND form);

    bool resultText_ = false;
    bool selected_ = false;
    // Where the left button went down on the text, while it is held.
    std::optional<POINT> pressedAt_;
};
