/*
 * Pins down what filterKey answers for one typed character and the separator in force: the
 * resulting character and whether the focus moves on. Each test runs with a comma and with a full
 * stop as separator, and together they cover characters kept, replaced by the separator, kept with
 * a move of the focus, and discarded.
 */
#include "leukogram/key_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using leukogram::filterKey;
using leukogram::KeyDecision;

// Character 0 stands for no character, so a typed character 0 gives the same answer as any other
// discarded one.
constexpr KeyDecision discarded{0, false};

std::string described(char32_t typed, char separator) {
    return "character " + std::to_string(static_cast<unsigned long>(typed)) + ", separator '" +
           separator + "'";
}

TEST(KeyFilter, LetsDigitsAndBackspaceThroughUnchanged) {
    for (const char separator : {',', '.'}) {
        for (char32_t typed :
             {U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', char32_t{8}}) {
            SCOPED_TRACE(described(typed, separator));
            EXPECT_EQ(filterKey(typed, separator), (KeyDecision{typed, false}));
        }
    }
}

// The separator in force wins whichever of the two was typed: a full stop (46) with separator ','
// comes out as a comma (44).
TEST(KeyFilter, TurnsAFullStopAndACommaIntoTheSeparator) {
    for (const char separator : {',', '.'}) {
        for (char32_t typed : {U'.', U','}) {
            SCOPED_TRACE(described(typed, separator));
            EXPECT_EQ(filterKey(typed, separator),
                      (KeyDecision{static_cast<char32_t>(separator), false}));
        }
    }
}

TEST(KeyFilter, LetsEnterThroughAndMovesTheFocusOn) {
    for (const char separator : {',', '.'}) {
        EXPECT_EQ(filterKey(13, separator), (KeyDecision{13, true}));
    }
}

// The filter is narrower than readShare, which accepts spaces, signs and E in a text. Line feed
// (10) is discarded too, as only 13 counts as Enter.
TEST(KeyFilter, DiscardsEveryOtherCharacter) {
    const char32_t others[] = {
        U'a',         U'z',         U'A',           U'Z',         U'E',         U'e',
        U'я',         U'Я',         U'ё',           U'Ё',         U'б', // letters
        U' ',         U'\t',        char32_t{0xA0},                     // spaces
        U'+',         U'-',         U'%',           U'/',         U'*',         U'=',
        U';',         U':',         U'\'',          U'"', // signs
        char32_t{0},  char32_t{1},  char32_t{3},    char32_t{10}, char32_t{22}, char32_t{24},
        char32_t{26}, char32_t{27}, char32_t{127}, // control characters
        U'٥',         U'５',        U'½',           U'²',         U'😀',         U'‚',
        U'，',        U'．', // look-alikes
    };
    for (const char separator : {',', '.'}) {
        for (const char32_t typed : others) {
            SCOPED_TRACE(described(typed, separator));
            EXPECT_EQ(filterKey(typed, separator), discarded);
        }
    }
}

} // namespace
