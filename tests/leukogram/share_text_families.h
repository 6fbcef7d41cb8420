#pragma once

// The families of texts on which readShare is compared with the reading rule step by step: each
// a row of units, each unit a few texts made from its index alone.

#include "share_readings.h"

#include "leukogram/read_share.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// SplitMix64: cheap to seed for each unit, so that a unit's texts are the same in every subset.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    long between(long low, long high) {
        return low + static_cast<long>(below(static_cast<std::uint64_t>(high - low + 1)));
    }
    bool percent(unsigned chance) { return below(100) < chance; }
    template <class T, std::size_t n> T oneOf(const std::array<T, n>& choices) {
        return choices[below(n)];
    }

private:
    std::uint64_t state_;
};

// Compares the two readers on each text, and counts what it saw.
class Check {
public:
    void operator()(std::string_view text, char separator) {
        ++texts_;
        if (leukogram::readTypedShare(text, separator)) {
            ++quick_;
        }
        const std::string disagreement = readingDisagreement(text, separator);
        if (!disagreement.empty()) {
            report(disagreement);
        }
    }
    void report(const std::string& fault) {
        if (++faults_ <= 20) {
            std::printf("  %s\n", fault.c_str());
        }
    }
    long long texts() const { return texts_; }
    long long quick() const { return quick_; }
    long long faults() const { return faults_; }

private:
    long long texts_ = 0;
    long long quick_ = 0;
    long long faults_ = 0;
};

struct Family {
    const char* name;
    std::uint64_t units;
    void (*texts)(std::uint64_t unit, Check& check);
    // A small family runs whole in a subset too.
    bool small = false;
};

std::span<const Family> shareTextFamilies();
