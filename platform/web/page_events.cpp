// What the page reports of the user's doing, each call straight to the events of the peer the
// element was made for. A control's element carries its ControlEvents.
#include "platform/rules/accelerator.h"
#include "platform/rules/typed_character.h"
#include "platform/seam/events.h"

#include <emscripten.h>

extern "C" {

// cause: 0 keyboard, 1 mouse, 2 the page came back to the front.
EMSCRIPTEN_KEEPALIVE void tamrel_focus_arrived(ControlEvents* control, int cause) {
    control->FocusArrived(cause == 1   ? FocusCause::Mouse
                          : cause == 2 ? FocusCause::Returning
                                       : FocusCause::Keyboard);
}

// What the key types, 0 for nothing; modifiers as KeyStroke's.
EMSCRIPTEN_KEEPALIVE unsigned tamrel_typed_character(int key, unsigned character,
                                                     unsigned modifiers) {
    return typedCharacter({key, static_cast<char32_t>(character), modifiers}).value_or(0);
}

// Whether the key opens the drop-down of a bar item with this accelerator.
EMSCRIPTEN_KEEPALIVE int tamrel_accelerates(unsigned accelerator, int key, unsigned character,
                                            unsigned modifiers) {
    return accelerates(accelerator, {key, static_cast<char32_t>(character), modifiers});
}

EMSCRIPTEN_KEEPALIVE unsigned tamrel_key_typed(ControlEvents* field, unsigned typed) {
    return static_cast<EditEvents*>(field)->KeyTyped(typed);
}

// key: 0 Enter, 1 Space, 2 another.
EMSCRIPTEN_KEEPALIVE int tamrel_button_key(ControlEvents* button, int down, int key, int repeated) {
    const ButtonKey which = key == 0   ? ButtonKey::Enter
                            : key == 1 ? ButtonKey::Space
                                       : ButtonKey::Other;
    auto* pressed = static_cast<ButtonEvents*>(button);
    return down ? pressed->KeyDown(which, repeated != 0) : pressed->KeyUp(which);
}

EMSCRIPTEN_KEEPALIVE void tamrel_button_click(ControlEvents* button) {
    static_cast<ButtonEvents*>(button)->Click();
}

EMSCRIPTEN_KEEPALIVE void tamrel_tab(FormEvents* form, int forward) {
    form->TabPressed(forward != 0);
}

EMSCRIPTEN_KEEPALIVE void tamrel_menu_click(MenuItemEvents* item) {
    item->Click();
}

EMSCRIPTEN_KEEPALIVE void tamrel_context_help() {
    ContextHelpInMenu();
}
}
