#pragma once

#include "platform/control.h"
#include "platform/font.h"

#include <string>
#include <string_view>

// Static text of a fixed size, drawn top left on its own background.
class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);
    void SetWordWrap(bool wrap);
    void SetSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

    LabelPeer& peer() const { return static_cast<LabelPeer&>(TControl::peer()); }

private:
    TFont font_;
};
