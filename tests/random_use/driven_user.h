#pragma once

#include "window_driver.h"
#include "window_judge.h"

#include <cstdint>
#include <random>
#include <string>

// One thing a user does to the window, as every backend's driver can do it.
struct DrivenAction {
    enum class Kind { type, key, clickField, clickVisibleButton, paste };
    Kind kind;
    char32_t character = 0;          // type
    Key key = Key::Return;           // key
    unsigned modifiers = NoModifier; // key
    int field = 0;                   // clickField: 1 to 8
    std::string text{};              // paste, UTF-8
};

// A short description that names the action, such as "type '5'" or "press Ctrl+V".
std::string describe(const DrivenAction& action);
ActionFacts factsOf(const DrivenAction& action);

// Actions drawn from a fixed seed: characters of several scripts, every key the drivers know
// with and without Ctrl and Shift (but Alt+F4, which closes the window), clicks on the fields
// and the visible button, and pasted texts of every kind. Digits and Enter come up most, so
// that leukograms get filled and calculated.
class DrivenUser {
public:
    explicit DrivenUser(std::uint64_t seed)
        : random_(seed) {}
    DrivenAction next();

private:
    int below(int bound);
    std::string pastedText();

    std::mt19937_64 random_;
};
