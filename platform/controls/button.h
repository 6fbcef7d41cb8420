#pragma once

#include "platform/controls/control.h"
#include "platform/seam/font.h"
#include "platform/seam/settings.h"

#include <string_view>

// The keys a button tells apart; a backend names its toolkit's key so.
enum class ButtonKey { Enter, Space, Other };

// A push button. Focused, it is pressed by Enter or Space on the key press; the release
// of a key pressed elsewhere (the Enter that brought the focus here) does nothing.
class TButton : public TWinControl {
public:
    explicit TButton(TControl* parent);

    TNotifyEvent OnClick;

    void SetCaption(std::string_view caption);
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);
    // For backends: runs OnClick, as a click does.
    void Click();
    // For backends: a key went down (`repeated`: held down) or up on the focused button.
    // Enter and Space press it as they go down, and only then: neither their auto-repeat nor
    // their release (that of the Enter that brought the focus here) presses it again. True
    // when the key was the button's, and the toolkit must not handle it too.
    bool KeyDown(ButtonKey key, bool repeated);
    bool KeyUp(ButtonKey key);

    ButtonPeer& peer() const { return static_cast<ButtonPeer&>(TControl::peer()); }
};
