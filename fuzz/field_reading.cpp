/*
 * Turns field texts into shares one by one, catching a failure as an outcome, and adds up shares.
 */
#include "field_reading.h"

#include "leukogram/read_share.h"

ReadFields readFields(const leukogram::FieldTexts& texts, std::size_t count, char separator) {
    ReadFields read{Outcome::result, {}};
    // The failed field and those after it keep the zero they were initialised with.
    for (std::size_t i = 0; i < count && read.outcome == Outcome::result; ++i)
        read.outcome =
            outcomeOf([&] { read.shares[i] = leukogram::readShare(texts[i], separator); });
    return read;
}

long double sumInFieldOrder(std::span<const double> shares) {
    long double sum = 0;
    for (const double share : shares)
        sum += share;
    return sum;
}
