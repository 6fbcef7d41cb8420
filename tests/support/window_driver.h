#pragma once

#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"

#include <memory>
#include <string>
#include <string_view>

class TForm;

enum class Key { Return, Tab, Backspace, Space, Insert, Minus, F1, F4, B, C, M, V, X };
enum Modifiers : unsigned { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// Drives a shown window of one backend as a user does and reads it back from the toolkit
// (or from the fake backend's controls): keys and text go to whatever control has the
// toolkit's focus, clicks to a control's middle. The window tables and the layer's contract
// suite run through it on every backend.
class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    virtual void press(Key key, unsigned modifiers = NoModifier) = 0;
    // The key goes down, repeats `repeats` times as a key held down does, then comes up.
    virtual void hold(Key key, int repeats) = 0;
    // Each character as the keyboard types it.
    virtual void type(std::string_view utf8) = 0;
    virtual void click(const TControl& control) = 0;
    // Sends the toolkit the command that choosing the item in its drop-down sends.
    virtual void choose(const TMenuItem& item) = 0;
    // Another window comes to the front, then this one again.
    virtual void reactivate() = 0;
    // Returns once the queued events have arrived and the window is at rest, as it is when
    // the user pauses.
    virtual void settle() = 0;

    // The colour the toolkit paints the label's text in.
    virtual Rgb textColour(const TLabel& label) const = 0;
    // Whether the toolkit's keyboard focus is on the control.
    virtual bool hasFocus(const TWinControl& control) const = 0;
    virtual bool windowShown() const = 0;
    virtual std::string selectedText(const TLabeledEdit& field) const = 0;
    virtual void setClipboard(std::string_view utf8) = 0;
    virtual std::string clipboard() const = 0;
};

// The backend's driver for `form`, which is shown.
std::unique_ptr<WindowDriver> makeWindowDriver(TForm& form);
