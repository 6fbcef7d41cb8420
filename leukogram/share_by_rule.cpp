/*
 * Reads a share in two steps, syntax then value; a failed parse becomes UnreadableNumber here,
 * while an ArithmeticFailure from shareValue passes through.
 */
#include "leukogram/share_by_rule.h"

#include "leukogram/failure.h"
#include "leukogram/number_syntax.h"
#include "leukogram/share_value.h"

#include <string>

namespace leukogram {

double readShareByRule(std::string_view text, char separator) {
    const std::optional<NumberSyntax> number = parseNumberSyntax(text, separator);
    if (!number) {
        throw UnreadableNumber("not a number: \"" + std::string(text) + "\"");
    }
    return shareValue(*number);
}

} // namespace leukogram
