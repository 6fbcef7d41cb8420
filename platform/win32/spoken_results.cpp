#include "platform/win32/spoken_results.h"

#include "platform/rules/result_news.h"
#include "platform/win32/child_window.h"
#include "platform/win32/live_region.h"
#include "platform/win32/wide_text.h"

#include <map>

namespace {
ResultNews& news() {
    static ResultNews shared;
    return shared;
}

// What each control was last told, so that an unchanged description is not told again.
std::map<HWND, std::string>& described() {
    static std::map<HWND, std::string> told;
    return told;
}

void describe(HWND hwnd, const std::string& told) {
    std::string& now = described()[hwnd];
    if (now == told)
        return;
    now = told;
    describeControl(hwnd, widen(told));
}

} // namespace

void addResultText(const void* label, std::string_view text) {
    news().add(label, text);
}

void forgetResultText(const void* label) {
    news().forget(label);
}

void resultTextChanged(const void* label, std::string_view text) {
    news().changed(label, text);
}

void tellResultNews(HWND hwnd) {
    describe(hwnd, news().take());
}

void tellFocusedControl() {
    // A control of the window's, not of a message box.
    const HWND focused = GetFocus();
    if (!ChildWindow::of(focused))
        return;
    if (const std::string told = news().take(); !told.empty())
        describe(focused, told);
}
