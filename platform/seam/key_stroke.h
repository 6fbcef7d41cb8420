#pragma once

// A key pressed, as the keyboard reports it and before any rule: its virtual key in Windows'
// numbering ('A'-'Z' for the letters' keys, 13 Enter, 8 Backspace, 27 Escape, 9 Tab, 46 Delete;
// 0 for any key none of the layer's rules names), the character the layout gives it (0 for
// none), and the modifiers held. AltGr is the layout's third level, however the toolkit
// reports it: a backend whose toolkit reports it as Ctrl and Alt held reports AltGr alone.
//   Ctrl+V on a Latin layout:  {'V', U'v', Ctrl}
//   Ж on a Russian layout:     {0 or the key's letter, U'ж', 0}
//   AltGr+E on a German one:   {'E', U'€', AltGr}
struct KeyStroke {
    enum Modifier : unsigned { Shift = 1, Ctrl = 2, Alt = 4, Super = 8, AltGr = 16 };

    int virtualKey = 0;
    char32_t character = 0;
    unsigned modifiers = 0;
};
