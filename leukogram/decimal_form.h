#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace leukogram {

// coefficient·10^exponent
struct Decimal {
    std::uint64_t coefficient;
    int exponent;
    bool operator==(const Decimal&) const = default;
};

// How many significant digits the decimal form has.
inline constexpr int decimalFormDigits = 18;

// The decimal form of |value| to 18 significant digits that rounding half away from zero
// judges: |value| scaled by a power of ten in extended precision and rounded to an integer,
// ties to even. value must be finite and not zero.
//   decimalForm(0.15)   == {149999999999999994, -18}   (the double lies just below 0.15)
//   decimalForm(-20)    == {200000000000000000, -16}
//   decimalForm(1e22)   == {100000000000000000, 5}
Decimal decimalForm(double value);

// Rounded half away from zero to a multiple of 10^position.
//   roundedAt({125, -2}, -1)  == {13, -1}
//   roundedAt({149, -2}, 0)   == {1, 0}
//   roundedAt({125, -2}, -3)  == {125, -2}   (already a multiple)
//   roundedAt({4, -2}, -1)    == {0, -1}
//   roundedAt({96, -2}, -1)   == {10, -1}
Decimal roundedAt(Decimal number, int position);

// The significant digits d1d2…dn of a decimal, trailing zeros dropped, and the exponent X of
// 0.d1d2…dn·10^X; zero has no digits.
struct DecimalDigits {
    std::array<char, 20> digits;
    int count;
    int exponent;
    std::string_view view() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};
//   digitsOf({1500, -2})  has digits "15",  exponent 2    (15.00)
//   digitsOf({7, -5})     has digits "7",   exponent -4   (0.00007)
//   digitsOf({0, -1})     has digits ""
DecimalDigits digitsOf(Decimal number);

} // namespace leukogram
