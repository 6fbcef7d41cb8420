#include "platform/decimal_separator.h"

#include <windows.h>

#include <iterator>

// Read at every call, so a change in the regional settings (WM_SETTINGCHANGE) counts at once.
char DecimalSeparator() {
    wchar_t separator[8] = {};
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, std::size(separator));
    if (length == 2 && separator[0] > 0x20 && separator[0] < 0x7f)
        return static_cast<char>(separator[0]);
    return ',';
}
