#pragma once

#include <compare>
#include <cstdint>

namespace leukogram {

// An unsigned 128-bit integer as two 64-bit halves. The multiply and the divide use the
// compiler's 128-bit integers where it has them, and 64-bit arithmetic alone everywhere else
// (or when TAMREL_PORTABLE_ARITHMETIC is defined), with the same results.
struct WideInteger {
    std::uint64_t high;
    std::uint64_t low;
    friend bool operator==(const WideInteger&, const WideInteger&) = default;
    // Members compare in declaration order: high half first, as the numbers do.
    friend auto operator<=>(const WideInteger&, const WideInteger&) = default;
};

// True where the multiply and divide are done with 64-bit arithmetic alone.
bool portableWideArithmetic();

// The full product.
//   wideProduct(2^63, 6)              == {3, 0}
//   wideProduct(2^64 − 1, 2^64 − 1)   == {2^64 − 2, 1}
WideInteger wideProduct(std::uint64_t a, std::uint64_t b);

struct WideQuotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// dividend / divisor with its remainder; the quotient must fit in 64 bits, which is
// dividend.high < divisor (so the divisor is not 0).
//   wideQuotient({1, 0}, 3)               == {6148914691236517205, 1}
//   wideQuotient({2, 5}, 2^63)            == {4, 5}
WideQuotient wideQuotient(WideInteger dividend, std::uint64_t divisor);

// Shifts by 0 to 127 bits.
//   shiftedLeft({0, 3}, 64)   == {3, 0}
//   shiftedRight({3, 0}, 65)  == {0, 1}
WideInteger shiftedLeft(WideInteger value, int bits);
WideInteger shiftedRight(WideInteger value, int bits);

// How many bits the value needs: 0 for 0, 128 when the top bit is set.
//   bitWidth({0, 5}) == 3,  bitWidth({1, 0}) == 65
int bitWidth(WideInteger value);

// The sum and difference modulo 2^128.
//   added({0, 2^64 − 1}, {0, 1})   == {1, 0}
//   subtracted({1, 0}, {0, 1})     == {0, 2^64 − 1}
WideInteger added(WideInteger a, WideInteger b);
WideInteger subtracted(WideInteger a, WideInteger b);

} // namespace leukogram
