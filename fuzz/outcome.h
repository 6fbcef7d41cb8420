#pragma once

#include "leukogram/failure.h"

// How a call into the core ended: with a result, or with which of its two failures. Any other
// exception is no outcome the core may have; it passes on and ends the fuzzer.
enum class Outcome { result, unreadable, beyondDoubles };

template <class Work> Outcome outcomeOf(Work&& work) {
    try {
        work();
        return Outcome::result;
    } catch (const leukogram::UnreadableNumber&) {
        return Outcome::unreadable;
    } catch (const leukogram::ArithmeticFailure&) {
        return Outcome::beyondDoubles;
    }
}
