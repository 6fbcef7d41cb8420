#pragma once

#include <stdexcept>

namespace leukogram {

// Every failure of the calculation's own work: what the window answers with its message. Any
// other exception is a programming error and is not to be mistaken for bad input.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field text that is not a number as a whole.
class UnreadableNumber : public Failure {
public:
    using Failure::Failure;
};

// Division by zero, 0/0, or a result beyond the range of doubles.
class ArithmeticFailure : public Failure {
public:
    using Failure::Failure;
};

} // namespace leukogram
