#pragma once

#include <array>
#include <string>
#include <string_view>

namespace leukogram {

// One input field of the leukogram (LabeledEdit1 to LabeledEdit8): the caption shown above it.
struct Field {
    std::string_view caption;
};

// Fields 1 to 8 at indices 0 to 7, in the order every sum runs in: S, P, Yu, Mi, Pl, Mo, L, E.
//   fields[0].caption == "сегментоядерные",  fields[7].caption == "эозинофилы"
inline constexpr std::array<Field, 8> fields = {{
    {"сегментоядерные"},
    {"палочкоядерные"},
    {"юные"},
    {"миелоциты"},
    {"плазмоциты"},
    {"моноциты"},
    {"лимфоциты"},
    {"эозинофилы"},
}};

// The texts of fields 1 to 8 (UTF-8), the only store of a leukogram.
using FieldTexts = std::array<std::string, fields.size()>;

} // namespace leukogram
