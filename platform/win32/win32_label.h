#pragma once

#include "platform/rules/word_at.h"
#include "platform/win32/child_window.h"

#include <optional>
#include <string>

// A STATIC control: plain text (no & mnemonics), top left, on the face colour. A result text
// (selectable by the mouse) selects a word or a number whole on a double-click, and the whole
// text on a drag across it or from its context menu, one result text at a time; that menu, in
// the layer's words, copies the selection or else its text. It is a live region and is told with
// the focus (spoken_results.h): screen readers read out each new text.
class Win32Label final : public ChildPeer<LabelPeer> {
public:
    explicit Win32Label(ControlPeer& parent);
    ~Win32Label() override;

    std::string utf8Text() const override;
    void setUtf8Text(std::string_view text) override;
    void wrapWords(bool wrap) override;
    void selectableByMouse(bool selectable, const CopyMenuWords& words) override;
    HBRUSH colours(HDC dc) override;

    // Ctrl+C, wherever the focus is in `form`: copies what is selected in a result text there;
    // false when nothing is.
    static bool copySelection(HWND form);

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void openCopyMenu(POINT screenPoint);
    void select(TextSpan part);
    std::wstring selectedText() const;
    static Win32Label* selectedIn(HWND form);
    // A double-click selects the word or the whole number there (wordAt()).
    void selectWordAt(POINT point);
    void markSelectedPart();

    bool resultText_ = false;
    CopyMenuWords copyMenuWords_;
    // What is selected, in UTF-16 units: none, a double-clicked word or number, or the whole.
    TextSpan selection_;
    // Where the left button went down on the text, while it is held.
    std::optional<POINT> pressedAt_;
};
