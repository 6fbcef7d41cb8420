#pragma once

#include <string>

namespace leukogram {

// A number written with up to 15 significant digits: rounded half away from zero (judged on its
// 18-digit decimal form) to 15 significant digits, trailing zeros dropped, as 0.d1d2…dn·10^X;
// plain notation for −3 <= X <= 15, scientific otherwise; "-" before a negative value; zero,
// also negative zero, is "0". `separator` is the decimal separator. Throws std::domain_error for
// infinity and NaN.
//   generalText(34.5, ',')              == "34,5"
//   generalText(-20, ',')               == "-20"
//   generalText(-0.0, ',')              == "0"
//   generalText(0.0001, ',')            == "0,0001"
//   generalText(0.00001, ',')           == "1E-5"
//   generalText(1e15, ',')              == "1E15"
//   generalText(1234.5e15, ',')         == "1,2345E18"
//   generalText(99.99999999999999, ',') == "100"
//   generalText(2.5, '.')               == "2.5"
std::string generalText(double value, char separator);

} // namespace leukogram
