/*
 * Reads and sets window text through the wide Win32 calls.
 */
#include "platform/win32/window_text.h"

#include "platform/win32/wide_text.h"

std::wstring wideWindowText(HWND hwnd) {
    // One character more for the terminator; the resize to the count GetWindowTextW returns cuts
    // it off.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string windowText(HWND hwnd) {
    return narrow(wideWindowText(hwnd));
}

void setWindowText(HWND hwnd, std::string_view text) {
    SetWindowTextW(hwnd, widen(text).c_str());
}
