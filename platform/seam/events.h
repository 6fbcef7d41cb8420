#pragma once

// What a peer reports of the user's doing: each peer is handed, when it is made, the one
// interface below it reports through, and reports facts, never a decision (the layer's rules
// make those). Where the toolkit must do something itself, the backend says why.

// How the keyboard focus reached a control, as the backend saw it: by Tab, Enter or a
// handler's call; by a mouse click; or because its window came back to the front (from a box
// or another window) and the toolkit gave the control the focus back.
enum class FocusCause { Keyboard, Mouse, Returning };

// The keys a button tells apart; a backend names its toolkit's key so.
enum class ButtonKey { Enter, Space, Other };

class ControlEvents {
public:
    // The keyboard focus arrived at the control, however it came; the window's coming back
    // is the arrival with FocusCause::Returning at the control the toolkit gives it back to.
    virtual void FocusArrived(FocusCause cause) = 0;

protected:
    ~ControlEvents() = default;
};

class EditEvents : public ControlEvents {
public:
    // A key pressed in the field types `typed` (typedCharacter, platform/rules/typed_character.h,
    // of the key as the keyboard reports it), before the field takes it. Returns what the field
    // is to take instead: `typed` itself for its own handling, another character to insert, or
    // 0 for nothing.
    virtual char32_t KeyTyped(char32_t typed) = 0;

protected:
    ~EditEvents() = default;
};

class ButtonEvents : public ControlEvents {
public:
    // A key went down (`repeated`: held down) or up on the focused button. True when the key
    // was the button's, and the toolkit must not handle it too.
    virtual bool KeyDown(ButtonKey key, bool repeated) = 0;
    virtual bool KeyUp(ButtonKey key) = 0;
    // A mouse click on it.
    virtual void Click() = 0;

protected:
    ~ButtonEvents() = default;
};

class FormEvents {
public:
    // Tab (forward) or Shift+Tab was pressed in the window, which moves no focus itself.
    virtual void TabPressed(bool forward) = 0;
    // The user closed the window.
    virtual void WindowClosed() = 0;

protected:
    ~FormEvents() = default;
};

class MenuItemEvents {
public:
    // The item was chosen, or its shortcut typed.
    virtual void Click() = 0;

protected:
    ~MenuItemEvents() = default;
};

// F1 was pressed while a drop-down of the menu was open.
void ContextHelpInMenu();
