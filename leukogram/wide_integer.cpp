#include "leukogram/wide_integer.h"

#if !defined(__SIZEOF_INT128__) || defined(TAMREL_PORTABLE_ARITHMETIC)

namespace leukogram {

namespace {

constexpr std::uint64_t lowHalf = 0xFFFFFFFF;

// Knuth's algorithm D on 32-bit digits, for a divisor whose top bit is set: two steps, each
// estimating one quotient digit from the top digits and correcting it at most twice.
WideQuotient normalizedQuotient(WideInteger dividend, std::uint64_t divisor) {
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & lowHalf;
    std::uint64_t partial = dividend.high;
    const std::uint64_t digits[2] = {dividend.low >> 32, dividend.low & lowHalf};
    std::uint64_t quotient = 0;
    for (const std::uint64_t next : digits) {
        std::uint64_t estimate = partial / divisorHigh;
        std::uint64_t rest = partial - estimate * divisorHigh;
        while (estimate > lowHalf || estimate * divisorLow > (rest << 32 | next)) {
            --estimate;
            rest += divisorHigh;
            if (rest > lowHalf) {
                break;
            }
        }
        partial = (partial << 32 | next) - estimate * divisor;
        quotient = quotient << 32 | estimate;
    }
    return {quotient, partial};
}

} // namespace

WideInteger wideProduct(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aHigh = a >> 32, aLow = a & lowHalf;
    const std::uint64_t bHigh = b >> 32, bLow = b & lowHalf;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column: at most three 32-bit halves, which cannot overflow 64 bits.
    const std::uint64_t middle = (lowLow >> 32) + (highLow & lowHalf) + (lowHigh & lowHalf);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            middle << 32 | (lowLow & lowHalf)};
}

WideQuotient wideQuotient(WideInteger dividend, std::uint64_t divisor) {
    assert(dividend.high < divisor);
    // Scaling both by the same power of two keeps the quotient and scales the remainder.
    const int shift = std::countl_zero(divisor);
    const WideQuotient scaled = normalizedQuotient(shiftedLeft(dividend, shift), divisor << shift);
    return {scaled.quotient, scaled.remainder >> shift};
}

} // namespace leukogram

#endif
