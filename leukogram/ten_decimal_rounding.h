#pragma once

namespace leukogram {

// The value rounded to 10 decimal places, half away from zero as judged on its 18-digit decimal
// form, as the nearest double; a result of zero is +0. This clears the residue that binary
// fractions leave in sums of decimal shares. value must be finite.
//   roundedToTenDecimals(99.99999999999999)    == 100
//   roundedToTenDecimals(2.6000000000000085)   == 2.6
//   roundedToTenDecimals(3.99680288865056e-15) == +0
//   roundedToTenDecimals(-1e-11)               == +0
//   roundedToTenDecimals(5e-11)                == 1e-10
//   roundedToTenDecimals(-0.12345678906)       == -0.1234567891
//   roundedToTenDecimals(12345678.123456789)   == 12345678.123456789   (unchanged: from 10^7 on,
//                                                                       18 digits reach no further)
double roundedToTenDecimals(double value);

} // namespace leukogram
