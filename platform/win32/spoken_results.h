#pragma once

#include <windows.h>

#include <string_view>

// The result texts as a screen reader hears them: each is a live region, and the control the
// focus lands on describes what they said since last told (`ResultNews`), as on the other
// desktop, where a reader reads only the control with the focus.

// `label` (a static control's peer) is a result text showing `text`.
void addResultText(const void* label, std::string_view text);
void forgetResultText(const void* label);
// A result text now shows `text`. Told with the next focus arrival, or, where the focus stays
// where it is, by tellFocusedControl() once the messages at hand are handled.
void resultTextChanged(const void* label, std::string_view text);
// The focus arrived at the control `hwnd` and the handlers it ran have returned.
void tellResultNews(HWND hwnd);
// What is still untold goes to the window's control that has the focus.
void tellFocusedControl();
// Posted by a result text to itself when it changes, for tellFocusedControl().
inline constexpr UINT tellFocusedControlMessage = WM_APP + 1;
