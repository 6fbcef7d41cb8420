#pragma once

#include <windows.h>

#include <string_view>

// Tells screen readers that the text of the static control `hwnd` has changed, for them to
// read it out without the focus moving there: a live region ("polite"), as the system's
// accessibility proxy knows it from the control's annotation.
void announceTextChange(HWND hwnd);

// Gives the control `hwnd` the description `description` (none where it is empty), which
// screen readers read after its name and role, and tells them it changed.
void describeControl(HWND hwnd, std::wstring_view description);
