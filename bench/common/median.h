#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle value; for an even count, the mean of the two middle ones. Needs one value.
inline double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    return (*std::max_element(values.begin(), middle) + *middle) / 2;
}
