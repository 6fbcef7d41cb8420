#include "platform/controls/label.h"

#include "platform/rules/copy_menu_words.h"
#include "platform/seam/backend.h"

TLabel::TLabel(TControl* parent)
    : TControl(parent) {
    attach(currentBackend().makeLabel(*this, parent->peer()));
}

std::string TLabel::Caption() const {
    return peer().utf8Text();
}

void TLabel::SetCaption(std::string_view caption) {
    peer().setUtf8Text(caption);
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    peer().useFont(font_);
}

void TLabel::SetFontColor(TColor color) {
    font_.Color = color;
    peer().useFont(font_);
}

void TLabel::SetWordWrap(bool wrap) {
    peer().wrapWords(wrap);
}

void TLabel::SetSelectableByMouse(bool selectable) {
    peer().selectableByMouse(selectable, resultTextCopyMenu);
}
