#pragma once

#include "platform/peers.h"

#include <memory>

class TButton;
class TForm;
class TLabel;
class TLabeledEdit;
class TPanel;

// Made by the backend the program is built with (platform/qt or platform/win32). Each peer
// reports to the layer object it is made for; a child is placed inside `parent`.
namespace backend {
std::unique_ptr<ApplicationPeer> makeApplication();
std::unique_ptr<FormPeer> makeForm(TForm& form);
std::unique_ptr<PanelPeer> makePanel(TPanel& panel, ControlPeer& parent);
std::unique_ptr<LabelPeer> makeLabel(TLabel& label, ControlPeer& parent);
std::unique_ptr<EditPeer> makeEdit(TLabeledEdit& edit, ControlPeer& parent);
std::unique_ptr<ButtonPeer> makeButton(TButton& button, ControlPeer& parent);
} // namespace backend
