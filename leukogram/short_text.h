#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace leukogram {

// A number's text built in place, without the heap, and handed over as one std::string. It
// holds up to 32 characters, more than any number text needs.
//   ShortText text; text.append('-'); text.append("1,5"); text.appendInteger(307);
//   text.str() == "-1,5307"
class ShortText {
public:
    void append(char c) {
        assert(size_ < chars_.size());
        chars_[size_++] = c;
    }
    void append(std::string_view s);
    void appendInteger(unsigned value);
    std::string str() const { return {chars_.data(), size_}; }

private:
    std::array<char, 32> chars_{};
    std::size_t size_ = 0;
};

} // namespace leukogram
