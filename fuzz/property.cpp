/*
 * Prints the broken property with its text or value, then aborts.
 */
#include "property.h"

#include <cstdio>
#include <cstdlib>

void violated(std::string_view property, std::string_view text) {
    // A string_view need not end in a zero byte, so the precision passes its length.
    std::fprintf(stderr, "property violated: %.*s\n  text: \"%.*s\"\n",
                 static_cast<int>(property.size()), property.data(), static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

void violated(std::string_view property, double value) {
    std::fprintf(stderr, "property violated: %.*s\n  value: %.17g (%a)\n",
                 static_cast<int>(property.size()), property.data(), value, value);
    std::abort();
}
