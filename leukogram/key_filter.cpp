/*
 * Judges each typed character alone, without the field's text, so a second separator passes too.
 */
#include "leukogram/key_filter.h"

namespace leukogram {

namespace {

constexpr char32_t backspace = 8;
constexpr char32_t enter = 13;

} // namespace

KeyDecision filterKey(char32_t typed, char separator) {
    if ((typed >= U'0' && typed <= U'9') || typed == backspace) {
        return {typed, false};
    }
    if (typed == U'.' || typed == U',') {
        // Without the unsigned char step a negative char would sign-extend to a huge code.
        return {static_cast<char32_t>(static_cast<unsigned char>(separator)), false};
    }
    if (typed == enter) {
        return {enter, true};
    }
    return {0, false};
}

} // namespace leukogram
