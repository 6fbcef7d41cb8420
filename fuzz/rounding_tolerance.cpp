#include "rounding_tolerance.h"

#include <cmath>
#include <limits>

namespace {

// floor(log10 |value|) for a finite value other than zero.
int decimalExponent(long double value) {
    const long double magnitude = std::fabs(value);
    auto exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // log10 may land on the wrong side of a power of ten.
    if (std::pow(10.0L, exponent) > magnitude)
        --exponent;
    else if (std::pow(10.0L, exponent + 1) <= magnitude)
        ++exponent;
    return exponent;
}

} // namespace

long double halfUnit(int place) {
    return 0.5L * std::pow(10.0L, place);
}

long double halfUnitInDigit(long double value, int digit) {
    return value == 0 ? 0 : halfUnit(decimalExponent(value) + 1 - digit);
}

long double unitInTheLastPlace(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude == std::numeric_limits<double>::max())
        return magnitude - std::nextafter(magnitude, 0.0);
    return static_cast<long double>(std::nextafter(magnitude, HUGE_VAL)) - magnitude;
}
