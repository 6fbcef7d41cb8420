// calculate on every leukogram (one field text per input line). It fails as the first field
// that cannot be read does, or, all read, beyond the doubles exactly when LII's denominator is
// zero or LII or Sum is no finite double; otherwise LII and Sum are those of the formula, the
// index line is the fixed frame (the severe one above 3) around the index text of LII, and the
// sum warning, shown exactly when Sum differs from 100 at ten decimals, frames a general text
// of Sum.
#include "field_reading.h"
#include "fuzz_input.h"
#include "outcome.h"
#include "property.h"
#include "rounding_tolerance.h"

#include "window_lines.h"

#include "leukogram/index_text.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/read_share.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr long double expectedSum = 100;
// Sum is compared with 100 at ten decimals.
const long double sumPlace = halfUnit(-10);

void checkSumWarning(const leukogram::Calculation& result, std::string_view text, char separator) {
    const long double offBy = std::fabs(result.sum - expectedSum);
    // Judged on 18 digits, so a sum this close to the halfway point may go either way.
    const long double judging = halfUnitInDigit(expectedSum, 18);
    if (!result.sumWarning) {
        require(offBy <= sumPlace + judging, "warns about a sum that is not 100", text);
        return;
    }
    require(offBy >= sumPlace - judging, "warns only about a sum that is not 100", text);
    require(holdsGeneralText(*result.sumWarning, sumWarning, separator),
            "frames a general text in the sum warning", *result.sumWarning);
    const double shown = leukogram::readShare(*framed(*result.sumWarning, sumWarning), separator);
    const long double tolerance =
        sumPlace + halfUnitInDigit(result.sum, 15) + unitInTheLastPlace(shown);
    require(std::fabs(shown - static_cast<long double>(result.sum)) <= tolerance,
            "shows Sum in the sum warning", *result.sumWarning);
}

void checkCalculation(const leukogram::FieldTexts& texts, std::string_view input, char separator) {
    std::optional<leukogram::Calculation> result;
    const Outcome outcome = outcomeOf([&] { result = leukogram::calculate(texts, separator); });
    const ReadFields read = readFields(texts, texts.size(), separator);
    if (read.outcome != Outcome::result) {
        require(outcome == read.outcome, "fails as the first unreadable field does", input);
        return;
    }
    const auto [s, p, yu, mi, pl, mo, l, e] = read.shares;
    const long double numerator = (2.0L * p + s + 3.0L * yu + 4.0L * mi) * (pl + 1.0L);
    const long double denominator = (static_cast<long double>(mo) + l) * (e + 1.0L);
    const double index = denominator == 0 ? NAN : static_cast<double>(numerator / denominator);
    const double sum = static_cast<double>(sumInFieldOrder(read.shares));
    const bool computable = std::isfinite(index) && std::isfinite(sum);
    require(outcome == (computable ? Outcome::result : Outcome::beyondDoubles),
            "fails exactly on a zero denominator or a result beyond the doubles", input);
    if (!result)
        return;
    require(result->index == index && result->sum == sum, "computes LII and Sum by the formula",
            input);
    require(result->severe == (result->index > 3), "is severe exactly above 3", input);
    const Frame line = result->severe ? severeLine : indexLine;
    require(framed(result->indexLine, line) == leukogram::indexText(result->index, separator),
            "frames the index text of LII in the index line", result->indexLine);
    checkSumWarning(*result, input, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = textOf(data, size);
    const leukogram::FieldTexts texts = fieldTextsOf(input);
    checkCalculation(texts, input, ',');
    checkCalculation(texts, input, '.');
    return 0;
}
