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
    // Makes it a result text (LabelPeer::selectableByMouse): the mouse selects it, its menu
    // copies it in the layer's words, screen readers hear its changes. It still takes no
    // keyboard focus, so neither the tab order nor the form's active control changes.
    void SetSelectableByMouse(bool selectable);

    LabelPeer& peer() const { return static_cast<LabelPeer&>(TControl::peer()); }

private:
    TFont font_;
};
