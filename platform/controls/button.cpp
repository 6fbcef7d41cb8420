#include "platform/controls/button.h"

#include "platform/rules/dispatch.h"
#include "platform/rules/modal_box.h"
#include "platform/seam/backend.h"

TButton::TButton(TControl* parent)
    : TWinControl(parent) {
    attach(currentBackend().makeButton(*this, parent->peer()));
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

bool TButton::KeyDown(ButtonKey key, bool repeated) {
    if (key == ButtonKey::Other)
        return false;
    // Holding the key down must not run through calculate and clear in one go.
    if (!repeated)
        Click();
    return true;
}

bool TButton::KeyUp(ButtonKey key) {
    return key != ButtonKey::Other;
}

void TButton::Click() {
    if (OnClick && !modalBoxOpen())
        Dispatch([this] { OnClick(this); });
}
