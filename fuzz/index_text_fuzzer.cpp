// indexText of every double. A finite value gets an index text, "-" only before a negative
// value that does not round to zero, that readShare reads back to the value rounded to one
// decimal below 100 and to three significant digits from there on; only from 1,75E308, whose
// text 1,8E308 lies past the largest double, may it not read back. Infinities and NaNs are
// refused.
#include "fuzz_input.h"
#include "outcome.h"
#include "property.h"
#include "rounding_tolerance.h"

#include "number_text_shape.h"

#include "leukogram/index_text.h"
#include "leukogram/read_share.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr double largestReadable = 1.75e308;

void checkIndexText(double value, char separator) {
    if (refusedAsNotFinite(leukogram::indexText, value, separator))
        return;
    const std::string text = leukogram::indexText(value, separator);
    require(isIndexText(text, separator), "has the shape of an index text", text);
    double back = 0;
    if (outcomeOf([&] { back = leukogram::readShare(text, separator); }) != Outcome::result) {
        require(std::fabs(value) >= largestReadable, "reads back", text);
        return;
    }
    require((text.front() == '-') == (value < 0 && back != 0),
            "starts with \"-\" exactly for a negative value that does not round to zero", text);
    if (value == 0) {
        require(back == 0, "reads zero back as zero", text);
        return;
    }
    // Rounding at the first decimal or the third digit, judged on the 18-digit form, then
    // reading back to a double.
    const long double tolerance = std::max(halfUnitInDigit(value, 3), halfUnit(-1)) +
                                  halfUnitInDigit(value, 18) + unitInTheLastPlace(back);
    require(std::fabs(static_cast<long double>(back) - value) <= tolerance,
            "reads back to the value rounded to one decimal or three digits", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = doubleOf(data, size);
    checkIndexText(value, ',');
    checkIndexText(value, '.');
    return 0;
}
