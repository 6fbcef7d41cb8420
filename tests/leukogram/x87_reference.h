#pragma once

// The x87 extended format of the processor, as the reference that the integer type of the core
// is checked against. Only for builds where long double is that format.

#include "leukogram/extended.h"
#include "leukogram/failure.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be x87 extended");

namespace x87 {

using leukogram::Extended;

inline long double onHardware(const Extended& number) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(number.significand()), number.exponent());
    return number.isNegative() ? -magnitude : magnitude;
}

// The 80 bits themselves, so that −0 and +0 differ.
inline bool sameBits(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0;
}

inline std::string described(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", value);
    return text;
}

enum class Operation { add, subtract, multiply, divide };

inline const char* symbol(Operation operation) {
    switch (operation) {
    case Operation::add:
        return " + ";
    case Operation::subtract:
        return " - ";
    case Operation::multiply:
        return " * ";
    case Operation::divide:
        return " / ";
    }
    return " ? ";
}

// A finite hardware result, or nothing where the hardware gives infinity or NaN: the failures.
inline std::optional<long double> hardwareResult(Operation operation, long double a,
                                                 long double b) {
    long double result = 0;
    switch (operation) {
    case Operation::add:
        result = a + b;
        break;
    case Operation::subtract:
        result = a - b;
        break;
    case Operation::multiply:
        result = a * b;
        break;
    case Operation::divide:
        result = a / b;
        break;
    }
    return std::isfinite(result) ? std::optional(result) : std::nullopt;
}

inline std::optional<long double> softwareResult(Operation operation, Extended a, Extended b) {
    try {
        switch (operation) {
        case Operation::add:
            return onHardware(a + b);
        case Operation::subtract:
            return onHardware(a - b);
        case Operation::multiply:
            return onHardware(a * b);
        case Operation::divide:
            return onHardware(a / b);
        }
    } catch (const leukogram::ArithmeticFailure&) {
    }
    return std::nullopt;
}

// Empty when both agree bit for bit (or both fail), else what each gave.
inline std::string disagreement(Operation operation, Extended a, Extended b) {
    const long double x = onHardware(a);
    const long double y = onHardware(b);
    const std::optional<long double> expected = hardwareResult(operation, x, y);
    const std::optional<long double> actual = softwareResult(operation, a, b);
    if (expected.has_value() == actual.has_value() && (!expected || sameBits(*expected, *actual))) {
        return {};
    }
    const auto shown = [](const std::optional<long double>& r) {
        return r ? described(*r) : std::string("failure");
    };
    return described(x) + symbol(operation) + described(y) + ": " + shown(actual) + " instead of " +
           shown(expected);
}

inline std::optional<double> softwareDouble(Extended number) {
    try {
        return number.toDouble();
    } catch (const leukogram::ArithmeticFailure&) {
        return std::nullopt;
    }
}

// The same for the rounding to double.
inline std::string doubleDisagreement(Extended number) {
    const long double x = onHardware(number);
    const auto rounded = static_cast<double>(x);
    const std::optional<double> expected =
        std::isfinite(rounded) ? std::optional(rounded) : std::nullopt;
    const std::optional<double> actual = softwareDouble(number);
    if (expected.has_value() == actual.has_value() &&
        (!expected || std::memcmp(&*expected, &*actual, sizeof(double)) == 0)) {
        return {};
    }
    const auto shown = [](const std::optional<double>& r) {
        return r ? described(*r) : std::string("failure");
    };
    return "double of " + described(x) + ": " + shown(actual) + " instead of " + shown(expected);
}

// Any representable number from raw bits: a significand with its top bit set and an exponent
// in the normal range, or a subnormal or zero at the lowest exponent.
inline Extended fromBits(bool negative, std::uint64_t significand, int exponent) {
    if (exponent <= Extended::lowestExponent || significand == 0) {
        return Extended::fromParts(negative, significand, Extended::lowestExponent);
    }
    const int top = std::min(exponent, Extended::highestExponent);
    return Extended::fromParts(negative, significand | std::uint64_t{1} << 63, top);
}

} // namespace x87
