#include "leukogram/wide_integer.h"

#include <bit>
#include <cassert>

#if defined(__SIZEOF_INT128__) && !defined(TAMREL_PORTABLE_ARITHMETIC)
#define TAMREL_NATIVE_WIDE 1
#endif

namespace leukogram {

namespace {

constexpr std::uint64_t lowHalf = 0xFFFFFFFF;

#ifdef TAMREL_NATIVE_WIDE

__extension__ typedef unsigned __int128 Native;

Native native(WideInteger value) {
    return Native{value.high} << 64 | value.low;
}

#else

// Knuth's algorithm D on 32-bit digits, for a divisor whose top bit is set: two steps, each
// estimating one quotient digit from the top digits and correcting it at most twice.
WideQuotient normalizedQuotient(WideInteger dividend, std::uint64_t divisor) {
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & lowHalf;
    std::uint64_t partial = dividend.high;
    std::uint64_t digits[2] = {dividend.low >> 32, dividend.low & lowHalf};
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

#endif

} // namespace

bool portableWideArithmetic() {
#ifdef TAMREL_NATIVE_WIDE
    return false;
#else
    return true;
#endif
}

WideInteger wideProduct(std::uint64_t a, std::uint64_t b) {
#ifdef TAMREL_NATIVE_WIDE
    const Native product = Native{a} * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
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
#endif
}

WideQuotient wideQuotient(WideInteger dividend, std::uint64_t divisor) {
    assert(dividend.high < divisor);
#ifdef TAMREL_NATIVE_WIDE
    const Native n = native(dividend);
    const auto quotient = static_cast<std::uint64_t>(n / divisor);
    return {quotient, static_cast<std::uint64_t>(n - Native{quotient} * divisor)};
#else
    // Scaling both by the same power of two keeps the quotient and scales the remainder.
    const int shift = std::countl_zero(divisor);
    const WideQuotient scaled = normalizedQuotient(shiftedLeft(dividend, shift), divisor << shift);
    return {scaled.quotient, scaled.remainder >> shift};
#endif
}

WideInteger shiftedLeft(WideInteger value, int bits) {
    assert(bits >= 0 && bits < 128);
    if (bits == 0) {
        return value;
    }
    if (bits >= 64) {
        return {value.low << (bits - 64), 0};
    }
    return {value.high << bits | value.low >> (64 - bits), value.low << bits};
}

WideInteger shiftedRight(WideInteger value, int bits) {
    assert(bits >= 0 && bits < 128);
    if (bits == 0) {
        return value;
    }
    if (bits >= 64) {
        return {0, value.high >> (bits - 64)};
    }
    return {value.high >> bits, value.low >> bits | value.high << (64 - bits)};
}

int bitWidth(WideInteger value) {
    return value.high != 0 ? 128 - std::countl_zero(value.high) : 64 - std::countl_zero(value.low);
}

WideInteger added(WideInteger a, WideInteger b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

WideInteger subtracted(WideInteger a, WideInteger b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

} // namespace leukogram
