#pragma once

#include <cstddef>

// The page's side of the tests' window driver (driver.js). The actions suspend the test until
// they are done; the readings return at once.
extern "C" {
void tamrel_driver_keys(const char* key, std::size_t length, unsigned modifiers, int repeats);
void tamrel_driver_type(const char* text, std::size_t length);
void tamrel_driver_click(int control);
void tamrel_driver_choose(const void* item);
void tamrel_driver_settle();
int tamrel_driver_write_clipboard(const char* text, std::size_t length);
// Null if the clipboard cannot be read.
char* tamrel_driver_read_clipboard();
// 0xRRGGBB.
int tamrel_driver_colour(int control);
int tamrel_driver_has_focus(int control);
int tamrel_driver_window_shown(int form);
// The selection's length in bytes goes to `length`: it may hold a NUL.
char* tamrel_driver_selected(int control, std::size_t* length);
void tamrel_driver_flash_box();
void tamrel_driver_done(int code);
}
