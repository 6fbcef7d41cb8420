// generalText of every double. A finite value gets a general text, "-" exactly when negative,
// that readShare reads back to a value differing only beyond the 15th significant digit; only
// above 1,79769313486231E308 may the text lie past the largest double. Infinities and NaNs are
// refused.
#include "fuzz_input.h"
#include "outcome.h"
#include "property.h"
#include "rounding_tolerance.h"

#include "number_text_shape.h"

#include "leukogram/general_text.h"
#include "leukogram/read_share.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int significantDigits = 15;
constexpr double largestReadable = 1.79769313486231e308;

void checkGeneralText(double value, char separator) {
    if (refusedAsNotFinite(leukogram::generalText, value, separator))
        return;
    const std::string text = leukogram::generalText(value, separator);
    require(isGeneralText(text, separator), "has the shape of a general text", text);
    require((text.front() == '-') == (value < 0), "starts with \"-\" exactly when negative", text);
    double back = 0;
    if (outcomeOf([&] { back = leukogram::readShare(text, separator); }) != Outcome::result) {
        require(std::fabs(value) > largestReadable, "reads back", text);
        return;
    }
    if (value == 0) {
        require(back == 0, "reads zero back as zero", text);
        return;
    }
    // Rounding at the 15th digit, judged on the 18-digit form, then reading back to a double.
    const long double tolerance = halfUnitInDigit(value, significantDigits) +
                                  halfUnitInDigit(value, 18) + unitInTheLastPlace(back);
    require(std::fabs(static_cast<long double>(back) - value) <= tolerance,
            "reads back to the value up to its 15th significant digit", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = doubleOf(data, size);
    checkGeneralText(value, ',');
    checkGeneralText(value, '.');
    return 0;
}
