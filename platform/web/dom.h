#pragma once

#include <cstddef>

// The page's side (dom.js). Controls are handles; owners are the layer's objects, handed back
// in the calls the page makes into the program (page_events.cpp). Strings go out as bytes and
// a length, and come back allocated with malloc, for the caller to free.
extern "C" {
void tamrel_dom_start();
// After the start: replays the keys typed before it.
void tamrel_dom_run();
int tamrel_dom_form(void* owner);
void tamrel_dom_drop_form(int form);
int tamrel_dom_client(int form);
void tamrel_dom_title(const char* text, std::size_t length);
void tamrel_dom_client_size(int form, int width, int height);
void tamrel_dom_face(int form, unsigned color);
void tamrel_dom_show_window(int form);
void tamrel_dom_close_window();
void tamrel_dom_focus_nothing();
int tamrel_dom_menu_bar_item(void* owner, const char* caption, std::size_t length, int shortCut);
int tamrel_dom_menu_item(int parent, void* owner, const char* caption, std::size_t length,
                         int shortCut, const char* shortCutText, std::size_t shortCutLength);
void tamrel_dom_menu_hint(int item, const char* hint, std::size_t length);

// kind: 0 panel, 1 label, 2 field, 3 button; `owner` the field or button.
int tamrel_dom_control(int kind, int parent, void* owner);
void tamrel_dom_place(int control, int left, int top, int width, int height);
void tamrel_dom_show(int control, int shown);
int tamrel_dom_shown(int control);
int tamrel_dom_focusable(int control);
void tamrel_dom_font(int control, const char* name, std::size_t length, int height, int bold,
                     int underline, unsigned color);
void tamrel_dom_front(int control);
void tamrel_dom_name(int control, const char* name, std::size_t length);
void tamrel_dom_take_focus(int control);
void tamrel_dom_drop_focus(int control);
// 0 none, 1 lowered, 2 raised.
void tamrel_dom_bevels(int control, int outer, int inner);
// The text's length in bytes goes to `length`: the text may hold a NUL.
char* tamrel_dom_text(int control, std::size_t* length);
void tamrel_dom_set_text(int control, const char* text, std::size_t length);
void tamrel_dom_wrap(int control, int wrap);
void tamrel_dom_selectable(int control, int selectable);
void tamrel_dom_select_whole(int control);
void tamrel_dom_name_by(int edit, int label);
void tamrel_dom_cursor(int control, int hand);
void tamrel_dom_caption(int control, const char* text, std::size_t length);

// Returns when the box is closed; the program's call is suspended meanwhile.
void tamrel_dom_message(const char* title, std::size_t titleLength, const char* text,
                        std::size_t textLength, int error);
void tamrel_dom_error_tone();
void tamrel_dom_open_guide();
char* tamrel_dom_decimal_separator();
char* tamrel_dom_page_name();
}
