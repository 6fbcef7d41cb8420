/*
 * Pins down which exceptions count as Failure, the base type for bad input and failed arithmetic.
 * One test runs calls that must throw it, the other makes a call with a field number that does not
 * exist and expects std::out_of_range instead.
 */
#include "leukogram/entry_guidance.h"
#include "leukogram/failure.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using leukogram::FieldTexts;

// Which failures the window answers with its message: every failure of bad input or arithmetic,
// and nothing else.
TEST(Failure, IsWhatEveryInputAndArithmeticFailureOfTheCoreIs) {
    const FieldTexts typical = {"65", "4", "1", "0", "0", "6", "22", "2"};
    // Each call is wrapped in a function so that it runs inside EXPECT_THROW and not while the
    // table is built. Among the rows, monocytes and lymphocytes of 0 make the denominator 0, and
    // two shares of 1E308 leave 100 - 2E308, which no double holds.
    const std::vector<std::pair<std::string, std::function<void()>>> failing = {
        {"unreadable share", [] { leukogram::readShare("1,2,3", ','); }},
        {"share beyond the range", [] { leukogram::readShare("1E309", ','); }},
        {"share beyond the extended range", [] { leukogram::readShare("1E4999", ','); }},
        {"zero denominator",
         [] {
             leukogram::calculate({"65", "4", "1", "0", "0", "0", "0", "2"}, ',');
         }},
        {"index beyond the range",
         [] {
             leukogram::calculate({"0", "1E308", "0", "0", "0", "1", "0", "0"}, ',');
         }},
        {"unreadable field before a hint",
         [] {
             leukogram::enterHint(3, {"65", "x"}, ',');
         }},
        {"remaining share beyond the range",
         [] {
             leukogram::enterHint(3, {"1E308", "1E308"}, ',');
         }},
    };
    for (const auto& [what, run] : failing) {
        SCOPED_TRACE(what);
        EXPECT_THROW(run(), leukogram::Failure);
    }
}

// The handlers are tried in order, so an exception that was both a Failure and an out_of_range
// would land in the first and fail the test. Reaching the empty handler is the success case.
TEST(Failure, IsNotWhatAProgrammingErrorIs) {
    try {
        leukogram::enterHint(9, {}, ',');
        FAIL() << "field 9 has a hint";
    } catch (const leukogram::Failure&) {
        FAIL() << "a field that does not exist is taken for bad input";
    } catch (const std::out_of_range&) {
    }
}

} // namespace
