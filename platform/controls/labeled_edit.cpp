#include "platform/controls/labeled_edit.h"

#include "platform/rules/dispatch.h"
#include "platform/rules/modal_box.h"
#include "platform/seam/backend.h"

TLabeledEdit::TLabeledEdit(TControl* parent)
    : TWinControl(parent)
    , EditLabel(boxThenLabel(parent)) {
    peer().nameBy(EditLabel->peer());
}

// The box is made before its label, as the toolkits' tab and reading orders expect.
TLabel* TLabeledEdit::boxThenLabel(TControl* parent) {
    attach(currentBackend().makeEdit(*this, parent->peer()));
    return new TLabel(parent);
}

std::string TLabeledEdit::Text() const {
    return peer().utf8Text();
}

void TLabeledEdit::SetText(std::string_view text) {
    peer().setUtf8Text(text);
}

void TLabeledEdit::SetFont(const TFont& font) {
    peer().useFont(font);
}

void TLabeledEdit::SetLabelPlacement(TLabelPosition position, int spacing) {
    labelPosition_ = position;
    labelSpacing_ = spacing;
    placeLabel();
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    placeLabel();
}

void TLabeledEdit::placeLabel() {
    switch (labelPosition_) {
    case lpAbove:
        EditLabel->SetBounds(Left(), Top() - EditLabel->Height() - labelSpacing_,
                             EditLabel->Width(), EditLabel->Height());
        break;
    }
}

TKeyChar TLabeledEdit::KeyTyped(TKeyChar typed) {
    if (modalBoxOpen())
        return 0;
    if (!OnKeyPress)
        return typed;
    TKeyChar key = 0;
    Dispatch([&] {
        TKeyChar handled = typed;
        OnKeyPress(this, handled);
        key = handled;
    });
    return key;
}

void TLabeledEdit::EnteredByKeyboard() {
    peer().selectWhole();
}
