#include "platform/rules/dialogs.h"

#include "platform/desktop/desktop_in_use.h"
#include "platform/rules/active_window.h"
#include "platform/rules/application_title.h"
#include "platform/rules/modal_box.h"

void ShowMessage(const std::string& text) {
    showModalMessage(text, MessageIcon::None);
}

void showModalMessage(const std::string& text, MessageIcon icon) {
    ModalOwner* owner = activeWindow();
    {
        const ModalBoxScope open;
        desktop().showMessage(currentTitle(), text, icon);
    }
    if (owner)
        owner->modalEnded();
}

void MessageBeep() {
    desktop().errorSound();
}
