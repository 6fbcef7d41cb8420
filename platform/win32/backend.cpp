#include "platform/backend.h"

#include "platform/win32/container.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_button.h"
#include "platform/win32/win32_edit.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_label.h"

namespace backend {

std::unique_ptr<ApplicationPeer> makeApplication() {
    return std::make_unique<Win32Application>();
}

std::unique_ptr<FormPeer> makeForm(TForm& form) {
    return std::make_unique<Win32Form>(form);
}

std::unique_ptr<PanelPeer> makePanel(TPanel&, ControlPeer& parent) {
    return std::make_unique<Container>(parent);
}

std::unique_ptr<LabelPeer> makeLabel(TLabel&, ControlPeer& parent) {
    return std::make_unique<Win32Label>(parent);
}

std::unique_ptr<EditPeer> makeEdit(TLabeledEdit& edit, ControlPeer& parent) {
    return std::make_unique<Win32Edit>(edit, parent);
}

std::unique_ptr<ButtonPeer> makeButton(TButton& button, ControlPeer& parent) {
    return std::make_unique<Win32Button>(button, parent);
}

} // namespace backend
