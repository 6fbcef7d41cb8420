/*
 * Appends text and decimal integers to a fixed buffer, each append first asserting that the
 * characters fit.
 */
#include "leukogram/short_text.h"

#include <algorithm>

namespace leukogram {

void ShortText::append(std::string_view s) {
    assert(s.size() <= chars_.size() - size_);
    std::copy(s.begin(), s.end(), chars_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += s.size();
}

void ShortText::appendInteger(unsigned value) {
    std::array<char, 10> reversed{};
    std::size_t length = 0;
    // Runs at least once, so 0 gives "0"; 307 is stored as 7, 0, 3 and appended backwards.
    do {
        reversed[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (length > 0) {
        append(reversed[--length]);
    }
}

} // namespace leukogram
