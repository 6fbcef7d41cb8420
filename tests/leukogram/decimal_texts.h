#pragma once

// Decimal digit strings for making number texts: the exact decimal of a binary number, a whole
// number as digits, one unit up or down, and the ways to write digits·10^power.

#include <cstdint>
#include <string>

// digits·10^power, the digits without leading zeros ("0" for zero).
struct DecimalNumber {
    std::string digits;
    long power;
};

// significand·2^exponent exactly.
//   exactDecimal(3, -2) == {"75", -2}   (0.75)
//   exactDecimal(5, 3)  == {"40", 0}
DecimalNumber exactDecimal(std::uint64_t significand, int exponent);

// multiplier·2^64 + addend in decimal.
//   wrappedDigits(1, 0) == "18446744073709551616"
std::string wrappedDigits(std::uint64_t multiplier, std::uint64_t addend);

// One more and one less, the digits of a number at least 1 for the latter.
//   oneMore("199") == "200",  oneLess("100") == "99",  oneLess("1") == "0"
std::string oneMore(std::string digits);
std::string oneLess(std::string digits);

// The ways of writing digits·10^power.
enum class Notation {
    plain,      // "1234,5", "0,0012", "12000": the separator where the power puts it
    scientific, // "1,2345E3": one digit before the separator
    exponent,   // "12345E-1": the digits and the power
};

//   written("12345", -1, Notation::plain, ',')       == "1234,5"
//   written("12", -4, Notation::plain, ',')          == "0,0012"
//   written("12", 3, Notation::plain, ',')           == "12000"
//   written("12345", -1, Notation::scientific, ',')  == "1,2345E3"
//   written("7", 2, Notation::scientific, ',')       == "7E2"
//   written("12345", -1, Notation::exponent, ',')    == "12345E-1"
std::string written(const std::string& digits, long power, Notation notation, char separator);
