#pragma once

#include "platform/win32/child_window.h"

#include <windows.h>

#include <optional>

class ControlEvents;

// What every focusable control does with the focus and the mouse: a press is marked as the
// cause of the focus it brings, and the arrival of the focus is reported to `owner` once the
// control's own handling is done. Other messages: nullopt.
std::optional<LRESULT> focusMessage(ChildWindow& window, UINT message, WPARAM wParam, LPARAM lParam,
                                    ControlEvents& owner);
