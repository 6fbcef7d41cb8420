#include "platform/button.h"

#include "platform/backend.h"
#include "platform/dispatch.h"

TButton::TButton(TControl* parent)
    : TWinControl(parent) {
    attach(backend::makeButton(*this, parent->peer()));
}

void TButton::SetCaption(std::string_view caption) {
    peer().setUtf8Caption(caption);
}

void TButton::SetFont(const TFont& font) {
    peer().useFont(font);
}

void TButton::SetCursor(TCursor cursor) {
    peer().useCursor(cursor);
}

void TButton::Click() {
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}
