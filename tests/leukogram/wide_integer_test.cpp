/*
 * Checks 128-bit products and quotients held as two 64-bit words. Fixed divisions with known
 * answers come first, each multiplied back to its dividend. Where the compiler has 128-bit
 * integers, random operands are then compared with its own arithmetic.
 */
#include "leukogram/wide_integer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace {

using leukogram::WideInteger;

constexpr std::uint64_t all = ~std::uint64_t{0};

// Divisors of every width, dividends just below the limit, and the carries of the long division.
TEST(WideInteger, DividesAtTheEdgesOfTheLongDivision) {
    struct Case {
        WideInteger dividend;
        std::uint64_t divisor, quotient, remainder;
    };
    // The high word stays below the divisor in each row, which keeps the quotient within 64 bits.
    // For example, {1, 0} is 2^64 = (2^32 + 1)(2^32 − 1) + 1, hence quotient 0xFFFFFFFF and
    // remainder 1.
    const Case cases[] = {
        {{0, 7}, 1, 7, 0},
        {{0, 7}, 2, 3, 1},
        {{all - 1, all}, all, all, all - 1},
        {{0x7FFFFFFF, 0xFFFFFFFF00000000}, 0x80000000, all - 1, 0},
        {{0x7FFFFFFF, all}, 0x80000000, all, 0x7FFFFFFF},
        {{1, 0}, 0x100000001, 0xFFFFFFFF, 1},
        {{0x8000000000000000, 0}, 0x8000000000000001, all - 1, 2},
        {{0xFFFFFFFE00000000, 1}, 0xFFFFFFFF00000001, 0xFFFFFFFEFFFFFFFD, 0xFFFFFFFE00000004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend.high) + ":" + std::to_string(c.dividend.low) +
                     " / " + std::to_string(c.divisor));
        const leukogram::WideQuotient q = leukogram::wideQuotient(c.dividend, c.divisor);
        EXPECT_EQ(q.quotient, c.quotient);
        EXPECT_EQ(q.remainder, c.remainder);
        // The remainder is what makes the quotient exact.
        const WideInteger back =
            leukogram::added(leukogram::wideProduct(q.quotient, c.divisor), {0, q.remainder});
        EXPECT_EQ(back, c.dividend);
        // Multiplying back is not enough: 7 / 2 given as 2 remainder 3 would also return 7.
        EXPECT_LT(q.remainder, c.divisor);
    }
}

TEST(WideInteger, UsesThePortablePathWhereAskedOrWhereTheCompilerHasNo128BitIntegers) {
#if defined(TAMREL_PORTABLE_ARITHMETIC) || !defined(__SIZEOF_INT128__)
    EXPECT_TRUE(leukogram::portableWideArithmetic());
#else
    EXPECT_FALSE(leukogram::portableWideArithmetic());
#endif
}

// Whichever path this build uses, the compiler's own 128-bit integers judge it where it has them.
#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Native;

TEST(WideInteger, MultipliesAndDividesLikeTheCompilersIntegers) {
    std::mt19937_64 random(31);
    for (int i = 0; i < 300000; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        // The lowest bit is set because b is a divisor below and must not be zero.
        const std::uint64_t b = (random() >> (random() % 64)) | 1;
        const Native product = Native{a} * b;
        const WideInteger wide = leukogram::wideProduct(a, b);
        ASSERT_EQ(wide, (WideInteger{static_cast<std::uint64_t>(product >> 64),
                                     static_cast<std::uint64_t>(product)}));
        // Reducing the high word modulo b keeps it below the divisor, so n / b fits the 64 bits it
        // is cast to.
        const WideInteger dividend{random() % b, random()};
        const Native n = Native{dividend.high} << 64 | dividend.low;
        const leukogram::WideQuotient q = leukogram::wideQuotient(dividend, b);
        ASSERT_EQ(q.quotient, static_cast<std::uint64_t>(n / b)) << a << " " << b;
        ASSERT_EQ(q.remainder, static_cast<std::uint64_t>(n % b));
    }
}
#endif

} // namespace
