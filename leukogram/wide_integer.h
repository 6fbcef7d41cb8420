#pragma once

#include <bit>
#include <cassert>
#include <compare>
#include <cstdint>

namespace leukogram {

// An unsigned 128-bit integer as two 64-bit halves. The multiply and the divide use the
// compiler's 128-bit integers where it has them, and 64-bit arithmetic alone everywhere else
// (or when TAMREL_PORTABLE_ARITHMETIC is defined), with the same results;
// portableWideArithmetic() says which.
struct WideInteger {
    std::uint64_t high;
    std::uint64_t low;
    friend bool operator==(const WideInteger&, const WideInteger&) = default;
    // Members compare in declaration order: high half first, as the numbers do.
    friend auto operator<=>(const WideInteger&, const WideInteger&) = default;
};

struct WideQuotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

#if defined(__SIZEOF_INT128__) && !defined(TAMREL_PORTABLE_ARITHMETIC)

__extension__ typedef unsigned __int128 NativeWideInteger;

// The full product.
//   wideProduct(2^63, 6)              == {3, 0}
//   wideProduct(2^64 − 1, 2^64 − 1)   == {2^64 − 2, 1}
inline WideInteger wideProduct(std::uint64_t a, std::uint64_t b) {
    const NativeWideInteger product = NativeWideInteger{a} * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// dividend / divisor with its remainder; the quotient must fit in 64 bits, which is
// dividend.high < divisor (so the divisor is not 0).
//   wideQuotient({1, 0}, 3)               == {6148914691236517205, 1}
//   wideQuotient({2, 5}, 2^63)            == {4, 5}
inline WideQuotient wideQuotient(WideInteger dividend, std::uint64_t divisor) {
    assert(dividend.high < divisor);
    const NativeWideInteger n = NativeWideInteger{dividend.high} << 64 | dividend.low;
    const auto quotient = static_cast<std::uint64_t>(n / divisor);
    return {quotient, dividend.low - quotient * divisor};
}

inline bool portableWideArithmetic() {
    return false;
}

#else

// The same with 64-bit arithmetic alone: 32×32-bit partial products, and Knuth's long division.
WideInteger wideProduct(std::uint64_t a, std::uint64_t b);
WideQuotient wideQuotient(WideInteger dividend, std::uint64_t divisor);

inline bool portableWideArithmetic() {
    return true;
}

#endif

// Shifts by 0 to 127 bits.
//   shiftedLeft({0, 3}, 64)   == {3, 0}
//   shiftedRight({3, 0}, 65)  == {0, 1}
constexpr WideInteger shiftedLeft(WideInteger value, int bits) {
    assert(bits >= 0 && bits < 128);
    if (bits == 0) {
        return value;
    }
    if (bits >= 64) {
        return {value.low << (bits - 64), 0};
    }
    return {value.high << bits | value.low >> (64 - bits), value.low << bits};
}
constexpr WideInteger shiftedRight(WideInteger value, int bits) {
    assert(bits >= 0 && bits < 128);
    if (bits == 0) {
        return value;
    }
    if (bits >= 64) {
        return {0, value.high >> (bits - 64)};
    }
    return {value.high >> bits, value.low >> bits | value.high << (64 - bits)};
}

// How many bits the value needs: 0 for 0, 128 when the top bit is set.
//   bitWidth({0, 5}) == 3,  bitWidth({1, 0}) == 65
constexpr int bitWidth(WideInteger value) {
    return value.high != 0 ? 128 - std::countl_zero(value.high) : 64 - std::countl_zero(value.low);
}

// The sum and difference modulo 2^128.
//   added({0, 2^64 − 1}, {0, 1})   == {1, 0}
//   subtracted({1, 0}, {0, 1})     == {0, 2^64 − 1}
constexpr WideInteger added(WideInteger a, WideInteger b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}
constexpr WideInteger subtracted(WideInteger a, WideInteger b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

} // namespace leukogram
