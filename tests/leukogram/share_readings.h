#pragma once

// How readShare and the reading rule step by step end on a text, to compare bit for bit: the
// double's bits, or the failure's type and message.

#include "leukogram/failure.h"
#include "leukogram/read_share.h"
#include "leukogram/share_by_rule.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

struct ShareReading {
    enum class End { value, unreadable, beyondRange };
    End end;
    std::uint64_t bits;
    std::string message;
    bool operator==(const ShareReading&) const = default;
};

template <class Reader>
ShareReading shareReading(Reader read, std::string_view text, char separator) {
    try {
        const double value = read(text, separator);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return {ShareReading::End::value, bits, {}};
    } catch (const leukogram::UnreadableNumber& failure) {
        return {ShareReading::End::unreadable, 0, failure.what()};
    } catch (const leukogram::ArithmeticFailure& failure) {
        return {ShareReading::End::beyondRange, 0, failure.what()};
    }
}

inline std::string described(const ShareReading& reading) {
    switch (reading.end) {
    case ShareReading::End::value: {
        double value;
        std::memcpy(&value, &reading.bits, sizeof value);
        char text[64];
        std::snprintf(text, sizeof text, "%.17g (%016" PRIx64 ")", value, reading.bits);
        return text;
    }
    case ShareReading::End::unreadable:
        return "UnreadableNumber \"" + reading.message + "\"";
    case ShareReading::End::beyondRange:
        return "ArithmeticFailure \"" + reading.message + "\"";
    }
    return "?";
}

// The text with its control and non-ASCII bytes as \xNN, in quotes.
inline std::string quoted(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

// Empty when readShare ends on the text exactly as the rule step by step does; else both.
inline std::string readingDisagreement(std::string_view text, char separator) {
    const ShareReading quick = shareReading(leukogram::readShare, text, separator);
    const ShareReading rule = shareReading(leukogram::readShareByRule, text, separator);
    if (quick == rule) {
        return {};
    }
    return quoted(text) + " with separator " + quoted(std::string_view(&separator, 1)) +
           ": readShare gives " + described(quick) + ", the rule " + described(rule);
}
