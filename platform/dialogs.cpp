#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/form.h"

void ShowMessage(const std::string& text) {
    showModalMessage(text, MessageIcon::None);
}

void showModalMessage(const std::string& text, MessageIcon icon) {
    TForm* owner = TForm::ActiveForm();
    desktop().showMessage(Application->Title(), text, icon);
    if (owner)
        owner->Reactivate();
}

void MessageBeep() {
    desktop().errorSound();
}
