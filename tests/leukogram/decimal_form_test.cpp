/*
 * Pins decimalForm to eight doubles and their expected forms, and expects a negated value to give
 * the same form, so the sign is not part of the result.
 */
#include "leukogram/decimal_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace {

using leukogram::decimalForm;

TEST(DecimalForm, WritesTheWorkedHalfwayCasesAsRoundingSeesThem) {
    struct Case {
        double value;
        leukogram::Decimal form;
    };
    // The value is coefficient·10^exponent with 18 digits: 1.25 is 125000000000000000·10^-17,
    // while the double nearest 1.15 lies just below it.
    const Case cases[] = {
        {1.25, {125000000000000000, -17}},
        {1.15, {114999999999999991, -17}},
        {0.15, {149999999999999994, -18}},
        {39.65979646158425, {396597964615842500, -16}},
        {99.99999999999999, {999999999999999858, -16}},
        {1e15, {100000000000000000, -2}},
        {std::numeric_limits<double>::denorm_min(), {494065645841246544, -341}},
        {std::numeric_limits<double>::max(), {179769313486231571, 291}},
    };
    for (const Case& c : cases) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", c.value);
        SCOPED_TRACE(text);
        EXPECT_EQ(decimalForm(c.value), c.form);
        EXPECT_EQ(decimalForm(-c.value), c.form);
    }
}

} // namespace
