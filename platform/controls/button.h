#pragma once

#include "platform/controls/control.h"
#include "platform/seam/font.h"
#include "platform/seam/settings.h"

#include <string_view>

// A push button. Focused, it is pressed by Enter or Space on the key press; the release
// of a key pressed elsewhere (the Enter that brought the focus here) does nothing.
class TButton : public TWinControl, public ButtonEvents {
public:
    explicit TButton(TControl* parent);

    TNotifyEvent OnClick;

    void SetCaption(std::string_view caption);
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);
    // Runs OnClick, as a click does.
    void Click() override;
    // Enter and Space press it as they go down, and only then: neither their auto-repeat nor
    // their release (that of the Enter that brought the focus here) presses it again.
    bool KeyDown(ButtonKey key, bool repeated) override;
    bool KeyUp(ButtonKey key) override;
    void FocusArrived(FocusCause cause) override { TWinControl::FocusArrived(cause); }

    ButtonPeer& peer() const { return static_cast<ButtonPeer&>(TControl::peer()); }
};
