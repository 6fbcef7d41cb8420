#pragma once

#include <cfenv>
#include <limits>

namespace leukogram {

// Sums, the index and the decimal scaling are worked out with a 64-bit significand; where long
// double is anything else the figures would differ, so the build must stop.
static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision needs a long double with a 64-bit significand");

// While it lives, floating-point work rounds to nearest, traps nothing and starts with clear
// flags; when it ends, the caller's rounding mode, traps and flags are back as they were.
//   std::fesetround(FE_UPWARD);
//   {
//       ExtendedPrecisionScope scope;
//       std::fegetround() == FE_TONEAREST
//       1.0L / 3 raises FE_INEXACT
//   }
//   std::fegetround() == FE_UPWARD, and FE_INEXACT is clear again
class ExtendedPrecisionScope {
public:
    ExtendedPrecisionScope();
    ~ExtendedPrecisionScope();
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

private:
    std::fenv_t saved_;
};

// An extended-precision result rounded to double; one beyond the range of doubles throws
// ArithmeticFailure (one too small becomes subnormal or 0).
//   finiteDouble(1.5L)     == 1.5
//   finiteDouble(1e-400L)  == 0
//   finiteDouble(1e309L)   throws ArithmeticFailure
double finiteDouble(long double value);

} // namespace leukogram
