/*
 * Checks that results do not depend on the floating-point state of the calling thread and that the
 * calls leave that state as they found it. The list work holds sample calls, each yielding a text,
 * and outcome turns a thrown exception into a text too, so failures are compared like results.
 * Each test takes a piece of state (rounding mode, exception flags, x87 precision, traps), changes
 * it around one call and restores it before any assertion runs.
 */
#include "leukogram/entry_guidance.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using leukogram::FieldTexts;

// Each call gives its results as one text, so that results under any rounding mode compare.
struct Work {
    std::string name;
    std::function<std::string()> run;
};

// A failure becomes text with its message, so a call that fails under one state and succeeds under
// another shows as a difference.
std::string outcome(const std::function<std::string()>& run) {
    try {
        return run();
    } catch (const std::exception& failure) {
        return std::string("failure: ") + failure.what();
    }
}

// The bits in hexadecimal: printing the value itself could raise flags of its own.
std::string shown(double value) {
    // Sixteen digits and the terminating zero need 17 characters, so the text is never cut.
    char text[24];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

const FieldTexts typical = {"65", "4", "1", "0", "0", "6", "22", "2"};
// These shares are 100 on paper, but as doubles they add up to 99.99999999999999, so a change in
// the rounding of a single step has a good chance of showing.
const FieldTexts residue = {"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9", "2,6"};

// The list mixes ordinary, huge, tiny and failing calls. The lambdas capture nothing and read the
// two field lists above when they are run.
const std::vector<Work> work = {
    {"reading with decimals", [] { return shown(leukogram::readShare("67,6", ',')); }},
    {"reading six decimals", [] { return shown(leukogram::readShare("0,002877", ',')); }},
    {"reading 25 digits",
     [] { return shown(leukogram::readShare("1234567890123456789012,345", ',')); }},
    {"reading a tiny value", [] { return shown(leukogram::readShare("1,5E-320", ',')); }},
    {"reading beyond the range", [] { return shown(leukogram::readShare("1E309", ',')); }},
    {"general text", [] { return leukogram::generalText(2.0 / 3, ','); }},
    {"general text of a huge value", [] { return leukogram::generalText(1.5e300, ','); }},
    {"general text of a subnormal value", [] { return leukogram::generalText(5e-324, ','); }},
    {"index text", [] { return leukogram::indexText(76.0 / 84, ','); }},
    {"index text of a tiny value", [] { return leukogram::indexText(1e-300, ','); }},
    {"calculation",
     [] {
         const auto result = leukogram::calculate(residue, ',');
         return shown(result.index) + shown(result.sum) + result.indexLine +
                result.sumWarning.value_or("");
     }},
    {"calculation with a sum warning",
     [] {
         return leukogram::calculate({"60", "5", "1", "0", "0", "5", "25", "2,5"}, ',')
             .sumWarning.value_or("");
     }},
    {"failing calculation",
     [] {
         return leukogram::calculate({"1", "0", "0", "0", "0", "0", "0", "0"}, ',').indexLine;
     }},
    {"hint", [] { return leukogram::enterHint(8, residue, ','); }},
    {"typical hint", [] { return leukogram::enterHint(3, typical, ','); }},
    {"hint beyond the range",
     [] {
         return leukogram::enterHint(3, {"1E308", "1E308"}, ',');
     }},
};

TEST(FloatingPointEnvironment, GivesTheSameResultsUnderEveryRoundingMode) {
    for (const Work& w : work) {
        SCOPED_TRACE(w.name);
        // The reference is taken under rounding to nearest, the mode that each pass of the inner
        // loop restores.
        const std::string nearest = outcome(w.run);
        for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            SCOPED_TRACE(mode);
            std::fesetround(mode);
            const std::string result = outcome(w.run);
            // Restored before the comparison, so that neither the test library nor the next
            // reference runs under the changed mode.
            std::fesetround(FE_TONEAREST);
            EXPECT_EQ(result, nearest);
        }
    }
}

TEST(FloatingPointEnvironment, IsLeftAsTheCallerHadIt) {
    for (const Work& w : work) {
        SCOPED_TRACE(w.name);
        for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            // No flags set shows whether a call raises one, all flags set shows whether it clears
            // one, and inexact alone shows both at once.
            for (const int flags : {0, FE_INEXACT, FE_ALL_EXCEPT}) {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", flags " + std::to_string(flags));
                // The trace text is built before this point, since nothing but the call itself may
                // run between setting the state and reading it back.
                std::feclearexcept(FE_ALL_EXCEPT);
                std::feraiseexcept(flags);
                std::fesetround(mode);
                outcome(w.run);
                // Both readings come before the state is reset, and the assertions after it: a
                // comparison or a message in between could change what is measured.
                const int roundingAfter = std::fegetround();
                const int flagsAfter = std::fetestexcept(FE_ALL_EXCEPT);
                std::fesetround(FE_TONEAREST);
                std::feclearexcept(FE_ALL_EXCEPT);
                EXPECT_EQ(roundingAfter, mode);
                EXPECT_EQ(flagsAfter, flags);
            }
        }
    }
}

// Where the processor has x87 registers, their precision control (which rounds every x87
// result to 24 or 53 bits when set so) is one more piece of state a caller may leave behind.
#if defined(__x86_64__) || defined(__i386__)
constexpr bool hasX87 = true;
unsigned short x87ControlWord() {
    unsigned short word = 0;
    // fnstcw stores the control word without first checking for pending exceptions.
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}
void setX87ControlWord(unsigned short word) {
    __asm__ volatile("fldcw %0" : : "m"(word));
}
#else
constexpr bool hasX87 = false;
unsigned short x87ControlWord() {
    return 0;
}
void setX87ControlWord(unsigned short) {}
#endif

TEST(FloatingPointEnvironment, GivesTheSameResultsWhateverTheX87PrecisionControl) {
    if (!hasX87) {
        GTEST_SKIP() << "no x87 registers";
    }
    // The mask covers the two precision bits only. A saved word of 0x37F becomes 0x07F for 24 bits
    // and 0x27F for 53 bits, with the exception masks unchanged.
    constexpr unsigned short precisionBits = 0x300;
    const unsigned short saved = x87ControlWord();
    // 24 bits (single), 53 bits (double, as Windows starts its threads), also rounding upward.
    for (const unsigned short precision : {0x000, 0x200}) {
        for (const int mode : {FE_TONEAREST, FE_UPWARD}) {
            SCOPED_TRACE("precision control " + std::to_string(precision) + ", mode " +
                         std::to_string(mode));
            for (const Work& w : work) {
                SCOPED_TRACE(w.name);
                // Taken under the saved control word and rounding to nearest, as the reference for
                // both precisions and both modes.
                const std::string expected = outcome(w.run);
                setX87ControlWord(
                    static_cast<unsigned short>((saved & ~precisionBits) | precision));
                // Set after the control word, because that word carries rounding bits of its own
                // and loading it later would undo the mode for x87 operations.
                std::fesetround(mode);
                const std::string result = outcome(w.run);
                std::fesetround(FE_TONEAREST);
                setX87ControlWord(saved);
                EXPECT_EQ(result, expected);
            }
        }
    }
}

// Traps that fire on the first inexact, underflowing, overflowing, invalid or (on Windows)
// denormal operation: the core does none, so nothing traps and the results stay the same.
#if defined(__GLIBC__)
bool enableEveryTrap() {
    // Flags left over from earlier work are cleared first, since unmasking an exception whose flag
    // is still set can trap at once. feenableexcept returns -1 when the processor offers no such
    // traps.
    std::feclearexcept(FE_ALL_EXCEPT);
    return feenableexcept(FE_ALL_EXCEPT) != -1;
}
void disableEveryTrap() {
    fedisableexcept(FE_ALL_EXCEPT);
}
#elif defined(_WIN32)
bool enableEveryTrap() {
    _clearfp();
    // In this mask a set bit disables a trap, so 0 enables and _MCW_EM below disables.
    _controlfp(0, _MCW_EM);
    return true;
}
void disableEveryTrap() {
    _clearfp();
    _controlfp(_MCW_EM, _MCW_EM);
}
#else
bool enableEveryTrap() {
    return false;
}
void disableEveryTrap() {}
#endif

// A trap arrives as a signal or a structured exception, which outcome does not catch as a
// std::exception, so a forbidden operation does not pass for an ordinary failure text.
TEST(FloatingPointEnvironment, GivesTheSameResultsWithEveryTrapEnabled) {
    for (const Work& w : work) {
        SCOPED_TRACE(w.name);
        // Computed before the traps are on. Only the call under test runs between enabling and
        // disabling them.
        const std::string expected = outcome(w.run);
        if (!enableEveryTrap()) {
            GTEST_SKIP() << "no floating-point traps here";
        }
        const std::string result = outcome(w.run);
        disableEveryTrap();
        EXPECT_EQ(result, expected);
    }
}

} // namespace
