/*
 * Puts a text into a frame and takes it out again, then hands what was inside to the number
 * predicates to judge whole window lines.
 */
#include "window_lines.h"

#include "number_text_shape.h"

#include <algorithm>
#include <iterator>

std::string inFrame(Frame frame, std::string_view inside) {
    std::string text(frame.before);
    text += inside;
    text += frame.after;
    return text;
}

std::optional<std::string_view> framed(std::string_view text, Frame frame) {
    // The length test keeps the two ends from overlapping and the subtraction below from wrapping
    // around.
    if (text.size() < frame.before.size() + frame.after.size() || !text.starts_with(frame.before) ||
        !text.ends_with(frame.after))
        return std::nullopt;
    // The result points into the caller's characters and lives no longer than they do.
    return text.substr(frame.before.size(), text.size() - frame.before.size() - frame.after.size());
}

bool holdsIndexText(std::string_view text, Frame frame, char separator) {
    const std::optional<std::string_view> number = framed(text, frame);
    return number && isIndexText(*number, separator);
}

bool holdsGeneralText(std::string_view text, Frame frame, char separator) {
    const std::optional<std::string_view> number = framed(text, frame);
    return number && isGeneralText(*number, separator);
}

// Two of the hints have the same frame, so a match does not tell which field is meant.
bool isLabel2Text(std::string_view text, char separator) {
    return text.empty() || text == firstFieldHint ||
           holdsGeneralText(text, sumWarning, separator) ||
           std::any_of(std::begin(remainingShareHints), std::end(remainingShareHints),
                       [&](Frame hint) { return holdsGeneralText(text, hint, separator); });
}
