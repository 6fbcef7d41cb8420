#pragma once

#include "platform/control.h"
#include "platform/font.h"
#include "platform/settings.h"

#include <string_view>

// A push button. Focused, it is pressed by Enter or Space on the key press; the release
// of a key pressed elsewhere (the Enter that brought the focus here) does nothing.
class TButton : public TWinControl {
public:
    explicit TButton(TControl* parent);

    TNotifyEvent OnClick;

    void SetCaption(std::string_view caption);
    void SetFont(const TFont& font);
    void SetCursor(TCursor cursor);
    // Runs OnClick, as a press does; for backends.
    void Click();

    ButtonPeer& peer() const { return static_cast<ButtonPeer&>(TControl::peer()); }
};
