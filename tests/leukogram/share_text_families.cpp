#include "share_text_families.h"

#include "decimal_texts.h"

#include "leukogram/wide_integer.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::array<const char*, 3> signs = {"", "-", "+"};

// Every digit string of one to six digits, the separator in every place or none: with each
// sign and spaces around, for a comma and for a full stop; and read with the other separator.
constexpr std::array<long, 7> stringsUpToLength = {0, 10, 110, 1110, 11110, 111110, 1111110};

void typedDigits(std::uint64_t unit, Check& check) {
    std::size_t length = 1;
    while (unit >= static_cast<std::uint64_t>(stringsUpToLength[length])) {
        ++length;
    }
    std::string digits = std::to_string(unit - stringsUpToLength[length - 1]);
    digits.insert(0, length - digits.size(), '0');
    constexpr std::array<std::array<const char*, 2>, 4> spaces = {
        {{"", ""}, {"  ", ""}, {"", " "}, {" ", "   "}}};
    for (std::size_t place = 0; place <= length + 1; ++place) {
        const auto separated = [&](char separator) {
            std::string number = digits;
            if (place <= length) {
                number.insert(place, 1, separator);
            }
            return number;
        };
        for (const char separator : {',', '.'}) {
            const std::string number = separated(separator);
            for (const char* sign : signs) {
                for (const auto& [before, after] : spaces) {
                    check(before + (sign + number) + after, separator);
                }
            }
        }
        check(separated('.'), ',');
    }
}

// A signed text of digits·10^power in each notation, and with one unit more and less.
void writtenAround(const std::string& digits, long power, Random& random, Check& check) {
    for (const std::string& neighbour : {oneLess(digits), digits, oneMore(digits)}) {
        for (const Notation notation :
             {Notation::plain, Notation::scientific, Notation::exponent}) {
            // Long runs of zeros are the long-text families' part.
            const Notation shown = notation == Notation::plain && (power < -40 || power > 40)
                                       ? Notation::exponent
                                       : notation;
            const char separator = random.percent(80) ? ',' : '.';
            check(random.oneOf(signs) + written(neighbour, power, shown, separator), separator);
        }
    }
}

// The exact decimal of a binary number cut to 1 to 19 significant digits and beyond, each with
// its neighbours: texts on either side of the number, as close as those digits come.
void aroundBinaryNumber(std::uint64_t significand, int exponent, Random& random, Check& check) {
    const DecimalNumber exact = exactDecimal(significand, exponent);
    const auto size = static_cast<long>(exact.digits.size());
    for (const long kept : {1L,  2L,  3L,  4L,  5L,  6L,  7L,  8L,  9L,  10L, 11L, 12L,
                            13L, 14L, 15L, 16L, 17L, 18L, 19L, 20L, 21L, 25L, 30L}) {
        if (kept >= size) {
            break;
        }
        writtenAround(exact.digits.substr(0, static_cast<std::size_t>(kept)),
                      exact.power + size - kept, random, check);
    }
    writtenAround(exact.digits, exact.power, random, check);
}

// Binary numbers where rounding decides: each power of two, the point halfway below it and the
// one halfway above it; then the points halfway between random doubles, or those doubles, most
// of them in the range of the quick reading.
constexpr long lowestPowerOfTwo = -1100;
constexpr long powersOfTwo = 2201;

void nearBinaryPoints(std::uint64_t unit, Check& check) {
    Random random(unit);
    if (unit < 3 * powersOfTwo) {
        const int exponent = static_cast<int>(lowestPowerOfTwo + static_cast<long>(unit / 3));
        switch (unit % 3) {
        case 0:
            aroundBinaryNumber(1, exponent, random, check);
            return;
        case 1:
            aroundBinaryNumber((std::uint64_t{1} << 54) - 1, exponent - 54, random, check);
            return;
        default:
            aroundBinaryNumber((std::uint64_t{1} << 53) + 1, exponent - 53, random, check);
            return;
        }
    }
    const int exponent = static_cast<int>(random.percent(60) ? random.between(-90, 160)
                                                             : random.between(-1126, 971));
    const std::uint64_t significand = random.next() >> 11 | std::uint64_t{1} << 52;
    if (random.percent(20)) {
        aroundBinaryNumber(significand, exponent, random, check);
    } else {
        aroundBinaryNumber(2 * significand + 1, exponent - 1, random, check);
    }
}

// The largest texts of up to 19 digits below 2^n with each power of ten the quick reading
// works out, and one unit more: products and quotients that round up into a new power of two.
constexpr long lowestBelowPowers = -90;
constexpr long belowPowers = 251;

void belowPowersOfTwo(std::uint64_t unit, Check& check) {
    Random random(unit);
    const long power = static_cast<long>(unit % 54) - 26;
    const DecimalNumber two = exactDecimal(1, static_cast<int>(lowestBelowPowers + unit / 54));
    // 2^n / 10^power, cut to an integer.
    const long cut = power - two.power;
    if (cut >= static_cast<long>(two.digits.size())) {
        return;
    }
    const std::string digits = cut >= 0 ? two.digits.substr(0, two.digits.size() - cut)
                                        : two.digits + std::string(-cut, '0');
    if (digits.size() <= 19) {
        writtenAround(digits, power, random, check);
    }
}

std::uint64_t powerOfFive(int n) {
    std::uint64_t power = 1;
    for (; n > 0; --n) {
        power *= 5;
    }
    return power;
}

constexpr std::uint64_t tenToThe19 = 10'000'000'000'000'000'000ULL;

// The inverse of an odd number modulo 2^64, by Newton's steps (each doubles the bits that hold).
std::uint64_t inverseOf(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - odd * inverse;
    }
    return inverse;
}

// An odd u below 10^19 with u·5^p of 65 bits, so that its last bit is exactly half a unit of
// 64 bits. Mostly its bits just above that half are 10000000000 or 01111111111, where the
// rounding to 64 bits decides the rounding to double.
std::uint64_t tiedProduct(int p, Random& random) {
    const std::uint64_t five = powerOfFive(p);
    // u·5^p of 65 bits: u from 2^64 / 5^p up to twice that.
    const std::uint64_t low = UINT64_MAX / five + 1;
    constexpr std::uint64_t lastBits = 0xFFF;
    const std::uint64_t wanted =
        random.oneOf(std::array<std::uint64_t, 3>{0x801, 0x7FF, random.next() | 1});
    std::uint64_t u = (low + random.below(low)) & ~lastBits;
    u |= wanted * inverseOf(five) & lastBits;
    const auto width = [five](std::uint64_t factor) {
        return leukogram::bitWidth(leukogram::wideProduct(factor, five));
    };
    while (width(u) > 65 && u > lastBits) {
        u -= lastBits + 1;
    }
    while (width(u) < 65) {
        u += lastBits + 1;
    }
    if (width(u) != 65) {
        u = low | 1;
    }
    return u;
}

// Values whose rounding leaves nothing or exactly a half: quotients that come out exact (a
// multiple of 5^k with k decimals), whole numbers halfway between two doubles, and products by
// 5^p whose 65th bit and the bits below make exactly a half at 64 bits.
void exactAndTied(std::uint64_t unit, Check& check) {
    Random random(unit);
    std::uint64_t digits = 0;
    long power = 0;
    switch (unit % 3) {
    case 0: {
        const int k = 1 + static_cast<int>(unit / 3 % 26);
        const std::uint64_t largest = (tenToThe19 - 1) / powerOfFive(k);
        digits = (1 + random.below((largest >> random.below(60)) | 1)) * powerOfFive(k);
        power = -k;
        break;
    }
    case 1: {
        const std::uint64_t halfway = (random.next() >> 11 | std::uint64_t{1} << 52) * 2 + 1;
        digits = halfway << random.below(10);
        digits = digits >= tenToThe19 ? halfway : digits;
        break;
    }
    default: {
        const int p = 1 + static_cast<int>(unit / 3 % 27);
        digits = tiedProduct(p, random);
        while (random.percent(50) && digits < tenToThe19 / 2) {
            digits *= 2;
        }
        power = p;
        break;
    }
    }
    writtenAround(std::to_string(digits), power, random, check);
}

// Integers about 2^53, 2^63, 2^64, 10^19 and 10^20, and multiples of 2^64 with a small part
// added, which wrap to that part modulo 2^64; with the separator in a few places.
void aboutTwoToThe64(std::uint64_t unit, Check& check) {
    Random random(unit);
    const std::array<std::string, 9> bases = {
        "9007199254740992",     "9223372036854775808",   "18446744073709551616",
        "10000000000000000000", "100000000000000000000", wrappedDigits(2, 0),
        wrappedDigits(10, 0),   wrappedDigits(1000, 0),  wrappedDigits(random.next() >> 20, 0)};
    std::string digits = bases[unit % bases.size()];
    const long offset = static_cast<long>(unit / bases.size() % 129) - 64;
    for (long step = 0; step < (offset < 0 ? -offset : offset); ++step) {
        digits = offset < 0 ? oneLess(digits) : oneMore(digits);
    }
    if (unit % bases.size() >= 5 && random.percent(50)) {
        digits = wrappedDigits(random.next() >> random.below(64), random.below(1000));
    }
    for (const long decimals : {0L, 1L, 2L, 19L, 20L}) {
        writtenAround(digits, -decimals, random, check);
    }
    check("0" + digits, ',');
}

// 20 to 770 digits: random ones, long runs of zeros before or after a digit, all zeros; with
// the separator somewhere or not, and an exponent at times.
void longDigits(std::uint64_t unit, Check& check) {
    Random random(unit);
    const auto size = static_cast<std::size_t>(random.between(20, 770));
    std::string digits(size, '0');
    switch (random.below(4)) {
    case 0:
        for (char& digit : digits) {
            digit = static_cast<char>('0' + random.below(10));
        }
        break;
    case 1:
        digits[random.below(size)] = static_cast<char>('1' + random.below(9));
        break;
    case 2:
        digits[0] = '1';
        break;
    default:
        break;
    }
    for (const char separator : {',', '.'}) {
        std::string text = digits;
        if (random.percent(70)) {
            text.insert(random.below(size + 1), 1, separator);
        }
        if (random.percent(40)) {
            text.append("E").append(std::to_string(random.between(-800, 800)));
        }
        check(random.oneOf(signs) + text, separator);
    }
}

// Up to 25 digits with exponents where doubles end: subnormals, the edge of overflow, and
// exponents up to ±4999 and past the digit that may be taken no more.
void farExponents(std::uint64_t unit, Check& check) {
    Random random(unit);
    for (int i = 0; i < 8; ++i) {
        std::string digits = std::to_string(random.next() >> random.below(64));
        if (random.percent(30)) {
            digits += std::to_string(random.next());
        }
        digits = digits.substr(0, static_cast<std::size_t>(random.between(1, 25)));
        const long exponent = random.oneOf(std::array<long, 8>{
            random.between(-345, -300), random.between(290, 320), random.between(-5100, 5100),
            random.between(-20, 20) * 1000 + random.between(-2, 2), 4999, -4999,
            random.between(490, 510), -random.between(490, 510)});
        const long decimals = random.between(0, static_cast<long>(digits.size()));
        std::string exponentText = exponent < 0 ? "-" : random.percent(50) ? "+" : "";
        exponentText += std::string(static_cast<std::size_t>(random.below(3)), '0') +
                        std::to_string(exponent < 0 ? -exponent : exponent);
        check(random.oneOf(signs) + written(digits, -decimals, Notation::plain, ',') + "E" +
                  exponentText,
              ',');
    }
}

// Texts of the syntax's characters and a few others, made by the syntax and then mutated, or at
// random; read with ',' or '.', and at times with a separator that is itself a character of
// the syntax.
void randomTexts(std::uint64_t unit, Check& check) {
    Random random(unit);
    constexpr std::array<char, 16> characters = {' ', '+', '-', '0',  '1', '5',  '9', ',',
                                                 '.', 'E', 'e', '\t', 'x', '\0', '7', '3'};
    const auto characterRun = [&](std::size_t most) {
        std::string run;
        for (auto count = random.below(most + 1); count > 0; --count) {
            run += random.oneOf(characters);
        }
        return run;
    };
    const auto digitRun = [&](std::size_t most) {
        std::string run;
        for (auto count = random.below(most + 1); count > 0; --count) {
            run += static_cast<char>('0' + random.below(10));
        }
        return run;
    };
    for (int i = 0; i < 10; ++i) {
        const char separator =
            random.percent(70) ? ','
            : random.percent(70)
                ? '.'
                : random.oneOf(std::array<char, 9>{' ', 'E', 'e', '-', '+', '0', '5', '\0', 'x'});
        std::string text;
        if (random.percent(30)) {
            text = characterRun(20);
        } else {
            text = std::string(random.below(3), ' ') + random.oneOf(signs) + digitRun(22);
            if (random.percent(60)) {
                text += separator + digitRun(22);
            }
            if (random.percent(30)) {
                text.append(random.percent(50) ? "E" : "e")
                    .append(random.oneOf(signs))
                    .append(digitRun(5));
            }
            text += std::string(random.below(3), ' ');
            if (random.percent(30) && !text.empty()) {
                text[random.below(text.size())] = random.oneOf(characters);
            }
        }
        check(text, separator);
    }
}

#if LDBL_MANT_DIG == 64
// The processor's x87 steps: the digits times or divided by the exact power of ten, rounded to
// 64 bits, then to double.
double onX87(std::uint64_t digits, long power) {
    long double scale = 1;
    for (long i = 0; i < (power < 0 ? -power : power); ++i) {
        scale *= 10;
    }
    const auto value = static_cast<long double>(digits);
    return static_cast<double>(power < 0 ? value / scale : value * scale);
}
#endif

// The quick reading's own range: up to 19 digits, powers of ten from −26 to 27, in the three
// notations. It must take every one; where long double is the x87 format, the processor's own
// steps must give the same double.
void quickRange(std::uint64_t unit, Check& check) {
    Random random(unit);
    for (int i = 0; i < 20; ++i) {
        std::uint64_t digits = (random.next() >> random.below(64)) % tenToThe19;
        digits = digits == 0 ? 1 : digits;
        const long power = random.between(-26, 27);
        const std::string text =
            written(std::to_string(digits), power,
                    random.percent(50) ? Notation::exponent
                    : power <= 0 && -power < static_cast<long>(std::to_string(digits).size())
                        ? Notation::plain
                        : Notation::scientific,
                    ',');
        check(text, ',');
        const std::optional<double> quick = leukogram::readTypedShare(text, ',');
        if (!quick) {
            check.report(quoted(text) + ": the quick reading leaves it");
            continue;
        }
#if LDBL_MANT_DIG == 64
        const double expected = onX87(digits, power);
        if (std::memcmp(&*quick, &expected, sizeof expected) != 0) {
            char fault[160];
            std::snprintf(fault, sizeof fault, "%s: quick reading %a, x87 %a", quoted(text).c_str(),
                          *quick, expected);
            check.report(fault);
        }
#endif
    }
}

const std::array<Family, 9> families = {{
    {"typed digits", stringsUpToLength.back(), typedDigits},
    {"near binary points", 3 * powersOfTwo + 100'000, nearBinaryPoints},
    {"below powers of two", 54 * belowPowers, belowPowersOfTwo, true},
    {"exact and tied", 300'000, exactAndTied},
    {"about 2^64", 9 * 129 * 10, aboutTwoToThe64},
    {"20 to 770 digits", 100'000, longDigits},
    {"far exponents", 250'000, farExponents},
    {"random texts", 500'000, randomTexts},
    {"quick range", 1'000'000, quickRange},
}};

} // namespace

std::span<const Family> shareTextFamilies() {
    return families;
}
