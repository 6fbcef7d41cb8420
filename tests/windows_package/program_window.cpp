#include "program_window.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration at the first match, and TRUE goes on to the next window. A
// window that exists but is not yet visible is passed over, so a later poll can still find it.
BOOL CALLBACK considerTopLevel(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner == wanted.processId && IsWindowVisible(window) &&
        std::wstring_view(className) == wanted.className) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

// The first child of a window, at any depth, that `wanted` accepts.
struct ChildSearch {
    std::function<bool(HWND)> wanted;
    HWND found = nullptr;
};

BOOL CALLBACK considerChild(HWND window, LPARAM search) {
    auto& child = *reinterpret_cast<ChildSearch*>(search);
    if (child.wanted(window)) {
        child.found = window;
        return FALSE;
    }
    return TRUE;
}

// EnumChildWindows descends into children of children and returns only when it is done, so the
// struct on the stack and the callers' by-reference captures stay alive for every callback.
HWND firstChild(HWND window, std::function<bool(HWND)> wanted) {
    ChildSearch search{std::move(wanted)};
    EnumChildWindows(window, considerChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

HWND findShownWindow(DWORD processId, const wchar_t* className, std::chrono::seconds within) {
    WindowSearch search{processId, className};
    // One search struct serves all the polls: considerTopLevel writes found only on a match, so it
    // stays nullptr until then and is also the right result after a timeout.
    waitFor(
        [&] {
            EnumWindows(considerTopLevel, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        within);
    return search.found;
}

HWND findControlWithText(HWND window, const std::wstring& text) {
    return firstChild(window, [&](HWND child) { return windowText(child) == text; });
}

HWND findControl(HWND window, int controlId) {
    return firstChild(window, [&](HWND child) { return GetDlgCtrlID(child) == controlId; });
}

int textHeight(HWND window, HFONT font) {
    RECT room{};
    GetClientRect(window, &room);
    RECT needed{0, 0, room.right, 0};
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    DrawTextW(dc, windowText(window).c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return needed.bottom;
}

std::wstring windowText(HWND window) {
    // The limit applies to each of the two messages, so a slow window can hold the caller for
    // about twice this long.
    constexpr UINT patience = 5000; // ms
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, patience, &length))
        return L"? (the window does not answer)";
    // WM_GETTEXT counts the terminating null in the buffer size but not in its result. For "abc"
    // the buffer has 4 characters, copied is 3, and the resize drops the null.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, patience, &copied))
        return L"? (the window does not answer)";
    text.resize(copied);
    return text;
}

int pixelsOfColour(HWND window, COLORREF colour, HWND cover) {
    RECT area{};
    GetWindowRect(window, &area);
    RECT covered{};
    // Only a cover that starts below the window's top cuts the area. With the window from 100 to
    // 250 and the cover's top at 220, rows 100 to 219 are counted.
    if (cover && GetWindowRect(cover, &covered) && covered.top > area.top)
        area.bottom = std::min(area.bottom, covered.top);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return 0;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
    // before the pixels are read.
    SelectObject(memory, previous);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(width) * height);
    GetDIBits(memory, bitmap, 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](RGBQUAD pixel) {
        return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == colour;
    }));
}

// The condition is tested before the clock, so it is asked at least once even with a time of zero.
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
