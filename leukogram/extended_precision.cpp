/*
 * Brackets extended-precision work in a saved and later restored floating-point environment, and
 * narrows its results to double.
 */
#include "leukogram/extended_precision.h"

#include "leukogram/failure.h"

#include <cmath>

namespace leukogram {

ExtendedPrecisionScope::ExtendedPrecisionScope() {
    std::feholdexcept(&saved_);
    std::fesetround(FE_TONEAREST);
}

ExtendedPrecisionScope::~ExtendedPrecisionScope() {
    std::fesetenv(&saved_);
}

double finiteDouble(long double value) {
    const auto rounded = static_cast<double>(value);
    // An overflowing cast yields infinity when rounding to nearest; NaN is refused here too.
    if (!std::isfinite(rounded)) {
        throw ArithmeticFailure("the result is beyond the range of doubles");
    }
    return rounded;
}

} // namespace leukogram
