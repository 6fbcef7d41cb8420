#pragma once

#include <cstdint>

namespace leukogram {

// The figures an extended-precision (64-bit significand) register gives, worked out on integers
// instead: no floating-point flag is touched and the caller's rounding mode does not matter,
// which keeps the common conversions fast.

// Significand widths: extended precision and double.
inline constexpr int extendedBits = 64;
inline constexpr int doubleBits = 53;

// significand·2^exponent; a result that needed no rounding keeps the significand it had.
struct BinaryNumber {
    std::uint64_t significand;
    int exponent;
    bool operator==(const BinaryNumber&) const = default;
};

// The exact value·10^power rounded once to `bits` significant bits (1 to 64), ties to even:
// what one extended-precision multiplication or division by the exact power of ten gives when
// bits is 64. Needs |power| <= 27 (largestExactPowerOfTen), a significand above 0 and, for a
// negative power, significand / 5^−power below 2^(bits − 1).
//   timesPowerOfTen({3, -1}, 1, 64)     == {15, 0}                     (1.5·10, exact)
//   timesPowerOfTen({3, 0}, 1, 3)       == {4, 3}                      (30 ties 28 and 32: even)
//   timesPowerOfTen({676, 0}, -1, 64)   == {0x8733333333333333, -57}   (67.6 in extended precision)
//   timesPowerOfTen({1, 0}, -1, 4)      == {13, -7}                    (0.1015625)
BinaryNumber timesPowerOfTen(BinaryNumber value, int power, int bits);

// The number rounded again to `bits` significant bits, ties to even.
//   rounded({0b1011, 0}, 3) == {6, 1}          (11 ties 10 and 12: even)
//   rounded({0b1011, 0}, 4) == {0b1011, 0}
BinaryNumber rounded(BinaryNumber number, int bits);

// Rounded to the nearest integer, ties to even; the number must be below 2^64.
//   roundedToInteger({5, -1}) == 2             (2.5)
//   roundedToInteger({7, -1}) == 4             (3.5)
//   roundedToInteger({3, 4})  == 48
std::uint64_t roundedToInteger(BinaryNumber number);

// A positive normal double as a 53-bit significand and its exponent.
//   binaryOf(1.5)  == {3ULL << 51, -52}
//   binaryOf(1e-5) == {0x14F8B588E368F1, -69}
BinaryNumber binaryOf(double value);

// The double of the same value; the number must have at most 53 significant bits and lie in
// the range of normal doubles.
//   toDouble({3, -1})                  == 1.5
//   toDouble({0x1FFFFFFFFFFFFF, 971})  == the largest double
double toDouble(BinaryNumber number);

} // namespace leukogram
