// Prints what the core answers for seeded random leukograms, field texts and doubles: every
// text, and every number as its bits. The same seed must give the same bytes on every target;
// a test compares this program's output built natively and for WebAssembly.
//   digits_cross_check <cases> <seed>
#include "leukogram/bit_cast.h"
#include "leukogram/entry_guidance.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/number_text.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <string_view>

namespace {

// Only the engine's raw output: the standard fixes mt19937_64's numbers, not a distribution's.
class Draw {
public:
    explicit Draw(std::uint64_t seed)
        : engine_(seed) {}
    std::uint64_t bits() { return engine_(); }
    unsigned below(unsigned bound) { return static_cast<unsigned>(engine_() % bound); }

private:
    std::mt19937_64 engine_;
};

std::string digits(Draw& draw, unsigned most) {
    std::string text;
    for (unsigned count = draw.below(most + 1); count > 0; --count)
        text += static_cast<char>('0' + draw.below(10));
    return text;
}

// A share as a user types it, or text that is nearly one.
std::string fieldText(Draw& draw, char separator) {
    const unsigned kind = draw.below(16);
    if (kind < 10)
        return std::to_string(draw.below(101));
    // One draw after another: the operands of + are evaluated in no fixed order.
    std::string text;
    switch (kind) {
    case 10:
    case 11:
        text = std::to_string(draw.below(100)) + separator;
        return text + digits(draw, 3);
    case 12:
        text = digits(draw, 2) + separator;
        return text + digits(draw, 12);
    case 13:
        if (draw.below(2))
            text.push_back('-');
        text += digits(draw, 25) + "e";
        return text + std::to_string(static_cast<int>(draw.below(700)) - 350);
    case 14:
        return text;
    default: {
        static constexpr std::string_view alphabet = "0123456789,.+-eE x";
        for (unsigned count = draw.below(8); count > 0; --count)
            text += alphabet[draw.below(alphabet.size())];
        return text;
    }
    }
}

double anyFiniteDouble(Draw& draw) {
    for (;;) {
        const double value = leukogram::bitCast<double>(draw.bits());
        if (value - value == 0)
            return value;
    }
}

void number(std::string& out, double value) {
    char bits[24];
    std::snprintf(bits, sizeof bits, "%016" PRIx64, leukogram::bitCast<std::uint64_t>(value));
    out += bits;
}

// Runs `answer`, writing its text or "!" and the kind of failure.
template <class Answer> void line(std::string& out, Answer answer) {
    try {
        answer();
    } catch (const std::exception& failure) {
        out += "!";
        out += failure.what();
    }
    out += '\n';
}

void oneCase(std::string& out, Draw& draw) {
    const char separator = draw.below(4) == 0 ? '.' : ',';
    leukogram::FieldTexts texts;
    for (std::string& text : texts)
        text = fieldText(draw, separator);
    line(out, [&] {
        const leukogram::Calculation result = leukogram::calculate(texts, separator);
        number(out, result.index);
        out += ' ';
        number(out, result.sum);
        out += ' ' + result.indexLine + ' ' + result.sumWarning.value_or("-") +
               (result.severe ? " severe" : "");
    });
    for (int field = 1; field <= 8; ++field)
        line(out, [&] { out += leukogram::enterHint(field, texts, separator); });
    for (const std::string& text : texts) {
        line(out, [&] {
            const double value = leukogram::readShare(text, separator);
            number(out, value);
            out += ' ' + leukogram::generalText(value, separator) + ' ' +
                   leukogram::indexText(value, separator);
        });
    }
    const double value = anyFiniteDouble(draw);
    line(out, [&] {
        out +=
            leukogram::generalText(value, separator) + ' ' + leukogram::indexText(value, separator);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: digits_cross_check <cases> <seed>\n", stderr);
        return 2;
    }
    const unsigned long cases = std::strtoul(argv[1], nullptr, 10);
    Draw draw(std::strtoull(argv[2], nullptr, 10));
    std::string out;
    for (unsigned long done = 0; done < cases; ++done) {
        oneCase(out, draw);
        if (out.size() > (1 << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
