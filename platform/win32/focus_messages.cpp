#include "platform/win32/focus_messages.h"

#include "platform/controls/control.h"
#include "platform/win32/focus_cause.h"
#include "platform/win32/spoken_results.h"

std::optional<LRESULT> focusMessage(ChildWindow& window, UINT message, WPARAM wParam, LPARAM lParam,
                                    TWinControl& owner) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const FocusCauseScope mouse(FocusCause::Mouse);
        return window.original(message, wParam, lParam);
    }
    case WM_SETFOCUS: {
        const LRESULT result = window.original(message, wParam, lParam);
        owner.FocusArrived(focusCauseNow());
        tellResultNews(window.handle());
        return result;
    }
    default:
        return std::nullopt;
    }
}
