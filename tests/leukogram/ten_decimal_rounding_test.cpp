/*
 * Runs a table of doubles through the rounding to ten decimals and compares each result with the
 * double expected, printing the input to 17 digits when one differs.
 */
#include "leukogram/ten_decimal_rounding.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <limits>

namespace {

using leukogram::roundedToTenDecimals;

TEST(TenDecimalRounding, ClearsTheResidueOfDecimalSharesAndLeavesOtherValuesNearest) {
    struct Case {
        double value, rounded;
    };
    // Halves go away from zero: 5e-11 becomes 1e-10, 4.9e-11 becomes 0.0. Near 1234567
    // neighbouring doubles lie about 2.3e-10 apart, coarser than the tenth decimal, so that value
    // must come back unchanged.
    const Case cases[] = {
        {99.99999999999999, 100},
        {100.00000000000001, 100},
        {2.6000000000000085, 2.6},
        {3.99680288865056e-15, 0.0},
        {-3.99680288865056e-15, 0.0},
        {-1e-11, 0.0},
        {-0.0, 0.0},
        {4.9e-11, 0.0},
        {5e-11, 1e-10},
        {-5e-11, -1e-10},
        {1e-10, 1e-10},
        {0.12345678904, 0.123456789},
        {0.12345678906, 0.1234567891},
        {-0.12345678906, -0.1234567891},
        {123456.12345678906, 123456.1234567891},
        {1234567.12345678906, 1234567.12345678906},
        {12345678.123456789, 12345678.123456789},
        {1e20, 1e20},
        {-DBL_MAX, -DBL_MAX},
        {std::numeric_limits<double>::denorm_min(), 0.0},
        {98, 98},
        {-10, -10},
    };
    for (const Case& c : cases) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", c.value);
        SCOPED_TRACE(text);
        EXPECT_TRUE(sameDouble(roundedToTenDecimals(c.value), c.rounded));
    }
}

} // namespace
