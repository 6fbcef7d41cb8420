#pragma once

#include <QtCore/qnamespace.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

// One thing a user does to the window.
struct UserAction {
    enum class Kind { type, key, chord, clickField, clickVisibleButton, paste };
    Kind kind;
    char32_t character = 0;                           // type; chord: the key's text
    Qt::Key key = Qt::Key_unknown;                    // key, chord
    Qt::KeyboardModifiers modifiers = Qt::NoModifier; // key, chord
    const char* keyName = "";                         // key, chord: the modifiers
    int field = 0;                                    // clickField: 1 to 8
    std::string text{};                               // paste, UTF-8
    bool realBoxes = false; // message boxes run as real modal boxes, closed at once
};

// A short description that names the action, such as "type '5'" or "paste \"1E309\"".
std::string describe(const UserAction& action);

// Actions drawn from a fixed seed: every key a user can press on the window except Exit's
// Alt+F4 and the menu's accelerator Alt+М (which opens a drop-down), characters of several
// layouts with Alt, Super, Alt+Shift or AltGr held, clicks on the fields and the visible
// button, and pasted texts of every kind. Digits and Enter come up most, so that
// leukograms get filled and calculated.
class RandomUser {
public:
    explicit RandomUser(std::uint64_t seed)
        : random_(seed) {}
    UserAction next();

private:
    int below(int bound);
    template <class Choices> auto pick(const Choices& choices) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(std::size(choices))))];
    }
    char32_t typedCharacter();
    UserAction chord();
    std::string pastedText();

    std::mt19937_64 random_;
};
