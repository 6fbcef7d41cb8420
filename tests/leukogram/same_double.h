#pragma once

#include <gtest/gtest.h>

#include "leukogram/bit_cast.h"
#include <cstdint>
#include <cstdio>

// Doubles compared bit for bit, so that 0 and −0 differ, and printed with 17 digits.
inline ::testing::AssertionResult sameDouble(double actual, double expected) {
    if (leukogram::bitCast<std::uint64_t>(actual) == leukogram::bitCast<std::uint64_t>(expected)) {
        return ::testing::AssertionSuccess();
    }
    char text[80];
    std::snprintf(text, sizeof text, "%.17g (%a) instead of %.17g (%a)", actual, actual, expected,
                  expected);
    return ::testing::AssertionFailure() << text;
}
