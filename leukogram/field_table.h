#pragma once

#include <array>
#include <string>
#include <string_view>

namespace leukogram {

// One input field of the leukogram: the cell kind's symbol, the control that holds its text,
// the caption shown above it and the cell kind it counts.
struct Field {
    std::string_view symbol, control, caption, cellKind;
};

// Fields 1 to 8 at indices 0 to 7, in the order every sum runs in.
//   fields[0].symbol == "S", fields[0].control == "LabeledEdit1",
//   fields[0].caption == "сегментоядерные"
//   fields[7].symbol == "E", fields[7].control == "LabeledEdit8"
inline constexpr std::array<Field, 8> fields = {{
    {"S", "LabeledEdit1", "сегментоядерные", "segmented neutrophils"},
    {"P", "LabeledEdit2", "палочкоядерные", "band neutrophils"},
    {"Yu", "LabeledEdit3", "юные", "young neutrophils (metamyelocytes)"},
    {"Mi", "LabeledEdit4", "миелоциты", "myelocytes"},
    {"Pl", "LabeledEdit5", "плазмоциты", "plasma cells"},
    {"Mo", "LabeledEdit6", "моноциты", "monocytes"},
    {"L", "LabeledEdit7", "лимфоциты", "lymphocytes"},
    {"E", "LabeledEdit8", "эозинофилы", "eosinophils"},
}};

// The texts of fields 1 to 8 (UTF-8), the only store of a leukogram.
using FieldTexts = std::array<std::string, fields.size()>;

} // namespace leukogram
