// What the page reports of the user's doing, each call straight to the layer.
#include "platform/controls/button.h"
#include "platform/controls/form.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"

#include <emscripten.h>

extern "C" {

// cause: 0 keyboard, 1 mouse, 2 the page came back to the front.
EMSCRIPTEN_KEEPALIVE void tamrel_focus_arrived(TWinControl* control, int cause) {
    control->FocusArrived(cause == 1   ? FocusCause::Mouse
                          : cause == 2 ? FocusCause::Returning
                                       : FocusCause::Keyboard);
}

EMSCRIPTEN_KEEPALIVE unsigned tamrel_key_typed(TWinControl* field, unsigned typed) {
    return static_cast<TLabeledEdit*>(field)->KeyTyped(typed);
}

// key: 0 Enter, 1 Space, 2 another.
EMSCRIPTEN_KEEPALIVE int tamrel_button_key(TWinControl* button, int down, int key, int repeated) {
    const ButtonKey which = key == 0   ? ButtonKey::Enter
                            : key == 1 ? ButtonKey::Space
                                       : ButtonKey::Other;
    auto* pressed = static_cast<TButton*>(button);
    return down ? pressed->KeyDown(which, repeated != 0) : pressed->KeyUp(which);
}

EMSCRIPTEN_KEEPALIVE void tamrel_button_click(TWinControl* button) {
    static_cast<TButton*>(button)->Click();
}

EMSCRIPTEN_KEEPALIVE void tamrel_tab(TForm* form, int forward) {
    form->TabPressed(forward != 0);
}

EMSCRIPTEN_KEEPALIVE void tamrel_menu_click(TMenuItem* item) {
    item->Click();
}

EMSCRIPTEN_KEEPALIVE void tamrel_context_help() {
    ContextHelpInMenu();
}
}
