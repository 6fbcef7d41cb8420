#pragma once

#include "platform/rules/word_at.h"

#include <windows.h>

#include <string_view>
#include <vector>

// The lines a static control breaks `text` into at `width` pixels in the font selected into
// `dc`, as DrawText's word break does: after the spaces before a word that would not fit.
std::vector<TextSpan> wrappedLines(HDC dc, std::wstring_view text, int width);

// The character of `text` at `point` (in the control's pixels) as drawn in those lines, the
// last of its line where the point lies past the line's end; lineHeight is the font's.
std::size_t characterAt(HDC dc, std::wstring_view text, const std::vector<TextSpan>& lines,
                        int lineHeight, POINT point);
