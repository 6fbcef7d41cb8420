/*
 * Handles focus and mouse messages for subclassed controls, leaving the rest to the caller.
 */
#include "platform/win32/focus_messages.h"

#include "platform/control.h"
#include "platform/win32/focus_cause.h"

#include <commctrl.h>

std::optional<LRESULT> focusMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    TWinControl& owner) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The control takes the focus inside this call, so WM_SETFOCUS arrives while the scope
        // still holds and reads Mouse.
        const FocusCauseScope mouse(FocusCause::Mouse);
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        owner.FocusArrived(focusCauseNow());
        return result;
    }
    default:
        return std::nullopt;
    }
}
