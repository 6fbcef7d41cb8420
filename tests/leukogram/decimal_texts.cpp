/*
 * Builds decimal digit strings with integer arithmetic alone, so no floating-point rounding can
 * enter. exactDecimal and wrappedDigits load a 64-bit value into a base 10^9 number, change it in
 * place and print it once at the end. oneMore, oneLess and written then work on the digit strings
 * themselves.
 */
#include "decimal_texts.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A whole number in base 10^9, lowest limb first.
class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value) {
        // The body runs at least once, so zero still gets one limb, which digits() needs for
        // back().
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % base));
            value /= base;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            // A limb is below 10^9 and the carry stays below the factor, so the product fits 64
            // bits.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        for (; carry != 0; carry /= base) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
        }
    }

    void add(std::uint64_t addend) {
        for (std::size_t i = 0; addend != 0; ++i) {
            if (i == limbs_.size()) {
                limbs_.push_back(0);
            }
            const std::uint64_t sum = limbs_[i] + addend % base;
            limbs_[i] = static_cast<std::uint32_t>(sum % base);
            addend = addend / base + sum / base;
        }
    }

    std::string digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            // Limbs below the highest lose their leading zeros in to_string, so they are padded to
            // nine digits: limbs {5, 1} print as 1000000005.
            const std::string part = std::to_string(*limb);
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace

DecimalNumber exactDecimal(std::uint64_t significand, int exponent) {
    WholeNumber number(significand);
    if (exponent >= 0) {
        // A factor must fit 32 bits, so 2^31 is the largest step: exponent 64 takes 31, 31 and 2.
        for (int left = exponent; left > 0; left -= 31) {
            number.multiply(std::uint32_t{1} << std::min(left, 31));
        }
        return {number.digits(), 0};
    }
    // significand·2^exponent = significand·5^−exponent·10^exponent.
    for (int left = -exponent; left > 0; left -= 13) {
        // 5^13 = 1220703125 is the highest power of five that fits 32 bits. For 3·2^-2 the factor
        // is 25, giving 75 with power -2.
        std::uint32_t power = 1;
        for (int i = std::min(left, 13); i > 0; --i) {
            power *= 5;
        }
        number.multiply(power);
    }
    return {number.digits(), exponent};
}

std::string wrappedDigits(std::uint64_t multiplier, std::uint64_t addend) {
    WholeNumber number(multiplier);
    // 2^31·2^31·4 makes 2^64.
    number.multiply(std::uint32_t{1} << 31);
    number.multiply(std::uint32_t{1} << 31);
    number.multiply(4);
    number.add(addend);
    return number.digits();
}

std::string oneMore(std::string digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    // Reached when every digit was 9: "999" has become "000" and gains a leading 1.
    return "1" + digits;
}

std::string oneLess(std::string digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '0') {
            --*digit;
            break;
        }
        *digit = '9';
    }
    // The borrow can leave a leading zero, as in 100 to 099. For all zeros the search gives npos,
    // and the minimum keeps the last digit.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    return digits.substr(first);
}

std::string written(const std::string& digits, long power, Notation notation, char separator) {
    const auto size = static_cast<long>(digits.size());
    switch (notation) {
    case Notation::plain:
        if (power >= 0) {
            return digits + std::string(static_cast<std::size_t>(power), '0');
        }
        if (-power < size) {
            return digits.substr(0, static_cast<std::size_t>(size + power)) + separator +
                   digits.substr(static_cast<std::size_t>(size + power));
        }
        return std::string("0") + separator +
               std::string(static_cast<std::size_t>(-power - size), '0') + digits;
    case Notation::scientific:
        // Moving the separator behind the first digit raises the power by size - 1: 12345·10^-1
        // gets -1 + 5 - 1 = 3.
        return digits.substr(0, 1) + (size > 1 ? separator + digits.substr(1) : "") + "E" +
               std::to_string(power + size - 1);
    case Notation::exponent:
        return digits + "E" + std::to_string(power);
    }
    return digits;
}
