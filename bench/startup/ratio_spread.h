#pragma once

#include "median.h"

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

struct Spread {
    double median, lowest, highest;
    double low95, high95; // bootstrap interval of the median
};

// The median of the values, their range, and where 95 % of the medians of resamples fall.
//   spreadOf({1, 2, 3}).median == 2, .lowest == 1, .highest == 3
inline Spread spreadOf(const std::vector<double>& values) {
    constexpr int resamples = 2000;
    std::mt19937 random(20261222); // fixed, so a run's figures can be recomputed
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    std::vector<double> medians;
    std::vector<double> resample(values.size());
    for (int i = 0; i < resamples; ++i) {
        for (double& value : resample)
            value = values[pick(random)];
        medians.push_back(median(resample));
    }
    std::sort(medians.begin(), medians.end());
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    return {median(values), *lowest, *highest, medians[resamples * 25 / 1000],
            medians[resamples * 975 / 1000 - 1]};
}
