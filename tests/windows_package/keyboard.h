#pragma once
// Real key events, as the keyboard would give them: they go through the system's input
// queue to the foreground window's focused control, with translation to characters.
#include <string_view>

// Presses and releases each key of text in turn; digits and ',' only.
//   typeText(L"65")
void typeText(std::wstring_view text);

void pressEnter();

// Alt held while F4 is pressed.
void pressAltF4();
