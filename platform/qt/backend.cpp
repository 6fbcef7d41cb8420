#include "platform/backend.h"

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_button.h"
#include "platform/qt/qt_edit.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_label.h"
#include "platform/qt/qt_panel.h"

namespace backend {

std::unique_ptr<ApplicationPeer> makeApplication() {
    return std::make_unique<QtApplication>();
}

std::unique_ptr<FormPeer> makeForm(TForm&) {
    return std::make_unique<QtForm>();
}

std::unique_ptr<PanelPeer> makePanel(TPanel&, ControlPeer& parent) {
    return std::make_unique<QtPanel>(parent);
}

std::unique_ptr<LabelPeer> makeLabel(TLabel&, ControlPeer& parent) {
    return std::make_unique<QtLabel>(parent);
}

std::unique_ptr<EditPeer> makeEdit(TLabeledEdit& edit, ControlPeer& parent) {
    return std::make_unique<QtEdit>(edit, parent);
}

std::unique_ptr<ButtonPeer> makeButton(TButton& button, ControlPeer& parent) {
    return std::make_unique<QtButton>(button, parent);
}

} // namespace backend
