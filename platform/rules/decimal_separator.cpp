#include "platform/rules/decimal_separator.h"

#include "platform/seam/backend.h"

char DecimalSeparator() {
    const std::string separator = currentBackend().regionalDecimalSeparator();
    if (separator.size() == 1 && separator.front() > 0x20 && separator.front() < 0x7f)
        return separator.front();
    return ',';
}
