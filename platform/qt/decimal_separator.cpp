/*
 * Gives the system locale's decimal point as a single char, or a comma when it is not exactly one
 * printable ASCII character.
 */
#include "platform/decimal_separator.h"

#include <QLocale>

char DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7f)
        return static_cast<char>(point.front().unicode());
    return ',';
}
