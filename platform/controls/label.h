#pragma once

#include "platform/controls/control.h"
#include "platform/seam/font.h"

#include <string>
#include <string_view>

// Static text of a fixed size, drawn top left on its own background.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);
    void SetWordWrap(bool wrap);
    void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
    // Lets the mouse select the text and a context menu copy it where the toolkit can; the
    // label still takes no keyboard focus, so neither the tab order nor the form's active
    // control changes.
    void SetSelectableByMouse(bool selectable) { peer().selectableByMouse(selectable); }

    LabelPeer& peer() const { return static_cast<LabelPeer&>(TControl::peer()); }

private:
    TFont font_;
};
