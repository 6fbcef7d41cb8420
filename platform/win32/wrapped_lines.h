#pragma once

#include "platform/rules/word_at.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The lines a static control breaks `text` into at `width` pixels in the font selected into
// `dc`, as DrawText's word break does: after the spaces before a word that would not fit.
std::vector<TextSpan> wrappedLines(HDC dc, std::wstring_view text, int width);

// A static control's text as it draws it: its lines in its font, on a device context of the
// control's own while this lives.
class DrawnLines {
public:
    explicit DrawnLines(HWND hwnd);
    ~DrawnLines();
    DrawnLines(const DrawnLines&) = delete;
    DrawnLines& operator=(const DrawnLines&) = delete;

    HDC dc() const { return dc_; }
    const std::wstring& text() const { return text_; }
    const std::vector<TextSpan>& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    // The character at `point`, the last of its line where the point lies past the line's end.
    std::size_t characterAt(POINT point) const;
    // A point inside the character at `at`.
    POINT pointOf(std::size_t at) const;
    // Where the character at `at` starts, from the left of its line.
    int leftOf(std::size_t line, std::size_t at) const;

private:
    HWND hwnd_;
    HDC dc_;
    HGDIOBJ previousFont_;
    std::wstring text_;
    std::vector<TextSpan> lines_;
    int lineHeight_ = 1;
};
