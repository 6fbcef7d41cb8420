// readShare against the reading rule and strtod. A text the rule takes reads to a finite double
// or fails as beyond the range of doubles; any other text fails as unreadable. With at most 15
// significant digits and at most five decimals the share is the decimal value rounded to double,
// as strtod (full stop for the separator) has it; elsewhere it lies within one unit in the last
// place of it. And whichever way readShare takes, it ends as the rule step by step does, bit for
// bit and failure for failure.
#include "fuzz_input.h"
#include "outcome.h"
#include "property.h"
#include "share_readings.h"

#include "leukogram/read_share.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

// A number text as the reading rule takes it apart.
struct WrittenNumber {
    bool negative;
    std::string integerDigits, fractionDigits;
    bool negativeExponent;
    std::string exponentDigits;
    long exponent;
};

std::optional<WrittenNumber> writtenNumber(std::string_view text, char separator) {
    // Spaces, a sign, digits, the separator and digits, "E" with a sign and digits, spaces.
    static const std::regex withComma(" *([+-]?)([0-9]*)(,([0-9]*))?([eE]([+-]?)([0-9]*))? *");
    static const std::regex withPoint(" *([+-]?)([0-9]*)(\\.([0-9]*))?([eE]([+-]?)([0-9]*))? *");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts,
                          separator == ',' ? withComma : withPoint))
        return std::nullopt;
    // A digit or the separator is needed.
    if (parts[2].length() == 0 && !parts[3].matched)
        return std::nullopt;
    WrittenNumber number{parts[1] == "-", parts[2], parts[4], parts[6] == "-", parts[7], 0};
    // An exponent digit is taken only while the exponent read so far is below 500; one left over
    // makes the text unreadable.
    for (const char c : number.exponentDigits) {
        if (number.exponent >= 500)
            return std::nullopt;
        number.exponent = number.exponent * 10 + (c - '0');
    }
    if (number.negativeExponent)
        number.exponent = -number.exponent;
    return number;
}

double strtodValue(const WrittenNumber& number) {
    const std::string text = (number.negative ? "-" : "") +
                             (number.integerDigits.empty() ? "0" : number.integerDigits) + "." +
                             number.fractionDigits + "e" + std::to_string(number.exponent);
    return std::strtod(text.c_str(), nullptr);
}

std::size_t significantDigits(const WrittenNumber& number) {
    const std::string digits = number.integerDigits + number.fractionDigits;
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.size() - first;
}

bool sameDouble(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool withinOneUnitInTheLastPlace(double value, double nearest) {
    return value == nearest || value == std::nextafter(nearest, HUGE_VAL) ||
           value == std::nextafter(nearest, -HUGE_VAL);
}

void checkReading(std::string_view text, char separator) {
    require(readingDisagreement(text, separator).empty(), "reads as the rule step by step does",
            text);
    const std::optional<WrittenNumber> number = writtenNumber(text, separator);
    double value = 0;
    const Outcome outcome = outcomeOf([&] { value = leukogram::readShare(text, separator); });
    require((outcome == Outcome::unreadable) == !number,
            "fails as unreadable exactly for a text that is no number", text);
    if (!number)
        return;
    const double nearest = strtodValue(*number);
    if (outcome == Outcome::beyondDoubles) {
        require(std::fabs(nearest) >= DBL_MAX, "fails as beyond the doubles only there", text);
        return;
    }
    require(std::isfinite(value), "reads a finite double", text);
    require(std::signbit(value) == number->negative, "reads the sign written", text);
    if (std::isinf(nearest)) {
        require(std::fabs(value) == DBL_MAX, "reads beyond the doubles only at their edge", text);
        return;
    }
    const long decimals = static_cast<long>(number->fractionDigits.size()) - number->exponent;
    const bool exactInteger = decimals <= 0 && std::fabs(nearest) < 0x1p53;
    if (significantDigits(*number) <= 15 && ((decimals >= 0 && decimals <= 5) || exactInteger)) {
        require(sameDouble(value, nearest), "reads the decimal value rounded to double", text);
        return;
    }
    // Digit by digit in extended precision, each step may round; a hundred digits stay within
    // one unit.
    if (number->integerDigits.size() + number->fractionDigits.size() <= 100)
        require(withinOneUnitInTheLastPlace(value, nearest),
                "reads within one unit in the last place of the decimal value", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = textOf(data, size);
    checkReading(text, ',');
    checkReading(text, '.');
    // Any character as the separator, even one of the syntax's own.
    if (!text.empty())
        require(readingDisagreement(text.substr(1), text.front()).empty(),
                "reads as the rule step by step does with the first byte as the separator", text);
    return 0;
}
