#pragma once

#include <windows.h>

#include <optional>

class TWinControl;

// What every focusable control does with the focus and the mouse: a press is marked as the
// cause of the focus it brings, and the arrival of the focus is reported to `owner` once the
// control's own handling is done. Other messages: nullopt.
std::optional<LRESULT> focusMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    TWinControl& owner);
