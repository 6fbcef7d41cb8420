#include "program_window.h"

#include <thread>

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND found = nullptr;
};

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

struct ControlSearch {
    int controlId;
    HWND found = nullptr;
};

BOOL CALLBACK considerChild(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<ControlSearch*>(search);
    if (GetDlgCtrlID(window) == wanted.controlId) {
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND findShownWindow(DWORD processId, const wchar_t* className, std::chrono::seconds within) {
    WindowSearch search{processId, className};
    waitFor(
        [&] {
            EnumWindows(considerTopLevel, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        within);
    return search.found;
}

HWND findControl(HWND window, int controlId) {
    ControlSearch search{controlId};
    EnumChildWindows(window, considerChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring windowText(HWND window) {
    constexpr UINT patience = 5000; // ms
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, patience, &length))
        return L"? (the window does not answer)";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, patience, &copied))
        return L"? (the window does not answer)";
    text.resize(copied);
    return text;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::seconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
