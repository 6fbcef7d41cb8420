#pragma once

#include "platform/seam/desktop.h"
#include "platform/seam/file_lookup.h"
#include "platform/seam/peers.h"

#include <memory>
#include <string>

class TButton;
class TForm;
class TLabel;
class TLabeledEdit;
class TPanel;

// Everything a backend (platform/qt, platform/win32, ...) provides. The layer keeps every rule
// (focus and OnEnter, Tab order, the button's keys, dispatch of exceptions, message boxes,
// placement, file lookup, the decimal separator's fallback); a backend carries out on its
// toolkit what the peers are told (platform/seam/peers.h) and reports what the user did, through
// the layer's calls for backends:
//   - every arrival of the keyboard focus at a control, with how it came:
//     TWinControl::FocusArrived;
//   - every character a key types in a field, before the field takes it: TLabeledEdit::KeyTyped;
//   - every key pressed and released on a focused button: TButton::KeyDown, TButton::KeyUp
//     (true: the layer took the key, and the toolkit must not handle it too); a mouse click
//     on it: TButton::Click;
//   - Tab and Shift+Tab in a form, instead of moving the focus itself: TForm::TabPressed;
//   - the window coming back to the front (from a box or another window):
//     TForm::WindowActivated;
//   - the user closing the window: TForm::WindowClosed;
//   - a menu item chosen or its shortcut typed: TMenuItem::Click; F1 in an open drop-down:
//     ContextHelpInMenu.
// Each backend's entry point (main, wmain, the page's start) installs it with useBackend before
// anything else of the layer is made, then calls ProgramMain (platform/seam/program.h); its test
// main installs it the same way. Its folder also brings its build (backend.cmake: toolkit,
// help file's place, tamrel_backend_program) and its option table for --help
// (platform/seam/toolkit_options.h).
class Backend {
public:
    virtual ~Backend() = default;

    // The peers, each reporting to the layer object it is made for; a child is placed inside
    // `parent`.
    virtual std::unique_ptr<ApplicationPeer> makeApplication() = 0;
    virtual std::unique_ptr<FormPeer> makeForm(TForm& form) = 0;
    virtual std::unique_ptr<PanelPeer> makePanel(TPanel& panel, ControlPeer& parent) = 0;
    virtual std::unique_ptr<LabelPeer> makeLabel(TLabel& label, ControlPeer& parent) = 0;
    virtual std::unique_ptr<EditPeer> makeEdit(TLabeledEdit& edit, ControlPeer& parent) = 0;
    virtual std::unique_ptr<ButtonPeer> makeButton(TButton& button, ControlPeer& parent) = 0;

    // The desktop around the program (boxes, sound, opening files, help), used until a test
    // installs a recorder.
    virtual std::unique_ptr<Desktop> makeDesktop() = 0;

    // The decimal separator of the user's regional settings as the system spells it (UTF-8),
    // read afresh on every call; the layer decides what it falls back to.
    virtual std::string regionalDecimalSeparator() const = 0;

    // The folders this process looks in for a file by bare name, read on every lookup, and
    // the file system the lookup sees.
    virtual ProcessFolders processFolders() const = 0;
    virtual const FileLookup& files() const = 0;
};

// The backend of this process, installed once at start.
void useBackend(Backend& backend);
Backend& currentBackend();
