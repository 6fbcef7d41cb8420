#pragma once

#include "platform/seam/desktop.h"
#include "platform/seam/file_lookup.h"
#include "platform/seam/peers.h"

#include <memory>
#include <string>

class TLabel;
class TPanel;

// Everything a backend (platform/qt, platform/win32, ...) provides. The layer keeps the rules
// (focus and OnEnter, Tab order, the button's keys, what a key types, dispatch of exceptions,
// message boxes, placement, the bare-name rules, the decimal separator's fallback); a
// backend carries out on its toolkit what the peers are told (platform/seam/peers.h) and
// reports what the user did, as facts, through the events each peer is made with
// (platform/seam/events.h): the focus arriving and how (the window's coming back is the
// arrival, with FocusCause::Returning, at the control the toolkit gives the focus back to; a
// toolkit that does not keep its focus across leaving, as a plain Win32 window, gives it back
// itself), what a key types in a field (by the layer's typedCharacter of the key as the
// keyboard reports it, platform/seam/key_stroke.h), a button's keys and click, Tab, the window
// closed, a menu item chosen, F1 in an open drop-down.
// Each backend's entry point (main, wmain, the page's start) installs it with useBackend before
// anything else of the layer is made, then calls ProgramMain (platform/seam/program.h); its test
// main installs it the same way. Its folder also brings its build (backend.cmake: toolkit,
// help file's place, tamrel_backend_program) and its option table for --help
// (platform/seam/toolkit_options.h).
class Backend {
public:
    virtual ~Backend() = default;

    // The peers, each reporting through the events it is made with (platform/seam/events.h);
    // a child is placed inside `parent`. Labels and panels report nothing.
    virtual std::unique_ptr<ApplicationPeer> makeApplication() = 0;
    virtual std::unique_ptr<FormPeer> makeForm(FormEvents& form) = 0;
    virtual std::unique_ptr<PanelPeer> makePanel(TPanel& panel, ControlPeer& parent) = 0;
    virtual std::unique_ptr<LabelPeer> makeLabel(TLabel& label, ControlPeer& parent) = 0;
    virtual std::unique_ptr<EditPeer> makeEdit(EditEvents& edit, ControlPeer& parent) = 0;
    virtual std::unique_ptr<ButtonPeer> makeButton(ButtonEvents& button, ControlPeer& parent) = 0;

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
