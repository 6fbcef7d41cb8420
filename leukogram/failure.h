#pragma once

#include <stdexcept>

namespace leukogram {

// A field text that is not a number as a whole.
class UnreadableNumber : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Division by zero, 0/0, or a result beyond the range of doubles.
class ArithmeticFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace leukogram
