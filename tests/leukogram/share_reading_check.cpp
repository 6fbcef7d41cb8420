// readShare against the reading rule step by step (readShareByRule), bit for bit in the double
// and in the failure's type and message, over the families of texts where its quick way could
// go wrong. Without options a seeded subset runs: one unit in N of each family (--one-in N,
// default 100; --seed S for another subset), and the small families whole. --full runs every
// unit: under 2 minutes.

#include "share_text_families.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    bool full = false;
    std::uint64_t oneIn = 100;
    std::uint64_t seed = 19;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--full") {
            full = true;
        } else if (argument == "--one-in" && i + 1 < argc) {
            oneIn = std::strtoull(argv[++i], nullptr, 10);
        } else if (argument == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--full | --one-in N] [--seed S]\n", argv[0]);
            return 2;
        }
    }
    if (oneIn == 0) {
        std::fprintf(stderr, "--one-in takes a whole number from 1\n");
        return 2;
    }
    if (full) {
        std::printf("every unit of each family\n");
    } else {
        std::printf("one unit in %llu of each family, seed %llu\n",
                    static_cast<unsigned long long>(oneIn), static_cast<unsigned long long>(seed));
    }
    long long faults = 0;
    const std::span<const Family> families = shareTextFamilies();
    for (std::size_t f = 0; f < families.size(); ++f) {
        const Family& family = families[f];
        Check check;
        if (full || family.small) {
            for (std::uint64_t unit = 0; unit < family.units; ++unit) {
                family.texts(unit, check);
            }
        } else {
            Random pick(seed * families.size() + f);
            for (std::uint64_t n = family.units / oneIn + 1; n > 0; --n) {
                family.texts(pick.below(family.units), check);
            }
        }
        std::printf("%-20s %10lld texts, %10lld read the quick way, %lld faults\n", family.name,
                    check.texts(), check.quick(), check.faults());
        faults += check.faults();
    }
    if (faults != 0) {
        std::printf("FAILED: %lld texts read otherwise than by the rule\n", faults);
        return 1;
    }
    std::printf("readShare reads every text as the rule does\n");
    return 0;
}
