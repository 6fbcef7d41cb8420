#include "platform/web/web_controls.h"

#include "platform/controls/button.h"
#include "platform/controls/labeled_edit.h"
#include "platform/web/page_string.h"

namespace {
// The order matters: these values, 0 to 3, are the kind numbers tamrel_dom_control takes.
enum Kind { panelKind, labelKind, fieldKind, buttonKind };

int bevel(TBevelCut cut) {
    switch (cut) {
    case bvLowered:
        return 1;
    case bvRaised:
        return 2;
    case bvNone:
        break;
    }
    return 0;
}

std::string wholeText(int handle) {
    std::size_t length = 0;
    char* text = tamrel_dom_text(handle, &length);
    return pageString(text, length);
}
} // namespace

WebPanel::WebPanel(ControlPeer& parent)
    : DomControl(tamrel_dom_control(panelKind, DomElement::of(parent), nullptr)) {}

void WebPanel::setBevels(TBevelCut outer, TBevelCut inner) {
    tamrel_dom_bevels(handle_, bevel(outer), bevel(inner));
}

WebLabel::WebLabel(ControlPeer& parent)
    : DomControl(tamrel_dom_control(labelKind, DomElement::of(parent), nullptr)) {}

std::string WebLabel::utf8Text() const {
    return wholeText(handle_);
}

void WebLabel::setUtf8Text(std::string_view text) {
    tamrel_dom_set_text(handle_, text.data(), text.size());
}

void WebLabel::wrapWords(bool wrap) {
    tamrel_dom_wrap(handle_, wrap);
}

void WebLabel::selectableByMouse(bool selectable, const CopyMenuWords&) {
    tamrel_dom_selectable(handle_, selectable);
}

WebEdit::WebEdit(EditEvents& owner, ControlPeer& parent)
    : DomFocusable(tamrel_dom_control(fieldKind, DomElement::of(parent),
                                      static_cast<ControlEvents*>(&owner)),
                   owner) {}

std::string WebEdit::utf8Text() const {
    return wholeText(handle_);
}

void WebEdit::setUtf8Text(std::string_view text) {
    tamrel_dom_set_text(handle_, text.data(), text.size());
}

void WebEdit::selectWhole() {
    tamrel_dom_select_whole(handle_);
}

// The label must be a page element too, or the cast in DomElement::of throws.
void WebEdit::nameBy(LabelPeer& label) {
    tamrel_dom_name_by(handle_, DomElement::of(label));
}

WebButton::WebButton(ButtonEvents& owner, ControlPeer& parent)
    : DomFocusable(tamrel_dom_control(buttonKind, DomElement::of(parent),
                                      static_cast<ControlEvents*>(&owner)),
                   owner) {}

void WebButton::setUtf8Caption(std::string_view caption) {
    tamrel_dom_caption(handle_, caption.data(), caption.size());
}

// Every cursor other than crHandPoint is sent as 0.
void WebButton::useCursor(TCursor cursor) {
    tamrel_dom_cursor(handle_, cursor == crHandPoint);
}
