#include "platform/control.h"

#include "platform/dispatch.h"
#include "platform/form.h"

#include <QWidget>

void TControl::SetBounds(int left, int top, int width, int height) {
    self_.setGeometry(left, top, width, height);
}

bool TWinControl::Visible() const {
    return widget().isVisibleTo(widget().window());
}

void TWinControl::Show() {
    widget().show();
}

void TWinControl::Hide() {
    if (TForm* owner = form())
        owner->controlHiding(*this);
    widget().hide();
}

bool TWinControl::CanFocus() const {
    return widget().isVisible() && widget().isEnabled();
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window.");
    if (TForm* owner = form())
        owner->focusControl(*this);
}

void TWinControl::focusArrived(Qt::FocusReason reason) {
    if (TForm* owner = form())
        Dispatch([&] { owner->controlFocused(*this, reason); });
}

TForm* TWinControl::form() const {
    return dynamic_cast<TForm*>(widget().window());
}
