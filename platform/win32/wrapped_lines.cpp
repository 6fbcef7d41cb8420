#include "platform/win32/wrapped_lines.h"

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

std::size_t characterAt(HDC dc, std::wstring_view text, const std::vector<TextSpan>& lines,
                        int lineHeight, POINT point) {
    if (lines.empty())
        return 0;
    const std::size_t row =
        std::min(static_cast<std::size_t>(std::max(0L, point.y) / lineHeight), lines.size() - 1);
    const TextSpan line = lines[row];
    for (std::size_t i = 0; i < line.length; ++i)
        if (extent(dc, text.substr(line.start, i + 1)) > point.x)
            return line.start + i;
    return line.start + (line.length > 0 ? line.length - 1 : 0);
}
