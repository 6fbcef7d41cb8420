#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

struct TextCase {
    double value;
    const char* text;
};

// Checks that `write` gives each case's text, naming the value in full when one does not.
template <class Write>
void expectWrittenTexts(Write write, std::initializer_list<TextCase> cases, char separator) {
    for (const TextCase& c : cases) {
        char value[40];
        std::snprintf(value, sizeof value, "%.17g", c.value);
        SCOPED_TRACE(std::string("value ") + value + ", separator '" + separator + "'");
        EXPECT_EQ(write(c.value, separator), c.text);
    }
}
