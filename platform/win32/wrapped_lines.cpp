#include "platform/win32/wrapped_lines.h"

#include "platform/win32/window_text.h"

#include <algorithm>

namespace {
int extent(HDC dc, std::wstring_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}
} // namespace

std::vector<TextSpan> wrappedLines(HDC dc, std::wstring_view text, int width) {
    std::vector<TextSpan> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        // The words that fit, each with the spaces after it.
        while (end < text.size()) {
            std::size_t word = end;
            while (word < text.size() && text[word] == L' ')
                ++word;
            std::size_t next = word;
            while (next < text.size() && text[next] != L' ')
                ++next;
            if (end > start && extent(dc, text.substr(start, next - start)) > width)
                break;
            end = next;
        }
        while (end < text.size() && text[end] == L' ')
            ++end;
        lines.push_back({start, end - start});
        start = end;
    }
    return lines;
}

DrawnLines::DrawnLines(HWND hwnd)
    : hwnd_(hwnd)
    , dc_(GetDC(hwnd))
    , previousFont_(
          SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0))))
    , text_(wideWindowText(hwnd)) {
    RECT area;
    GetClientRect(hwnd, &area);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    lineHeight_ = std::max(1, static_cast<int>(metrics.tmHeight));
    lines_ = wrappedLines(dc_, text_, area.right);
}

DrawnLines::~DrawnLines() {
    SelectObject(dc_, previousFont_);
    ReleaseDC(hwnd_, dc_);
}

int DrawnLines::leftOf(std::size_t line, std::size_t at) const {
    return extent(dc_,
                  std::wstring_view(text_).substr(lines_[line].start, at - lines_[line].start));
}

std::size_t DrawnLines::characterAt(POINT point) const {
    if (lines_.empty())
        return 0;
    const std::size_t row =
        std::min(static_cast<std::size_t>(std::max(0L, point.y) / lineHeight_), lines_.size() - 1);
    const TextSpan line = lines_[row];
    for (std::size_t i = line.start; i < line.start + line.length; ++i)
        if (leftOf(row, i + 1) > point.x)
            return i;
    return line.start + (line.length > 0 ? line.length - 1 : 0);
}

POINT DrawnLines::pointOf(std::size_t at) const {
    std::size_t row = 0;
    while (row + 1 < lines_.size() && lines_[row + 1].start <= at)
        ++row;
    return {leftOf(row, at) + 2, static_cast<LONG>(row) * lineHeight_ + lineHeight_ / 2};
}
