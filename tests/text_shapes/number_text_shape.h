#pragma once

#include <string_view>

// The shapes of the two number texts, written from their rules alone, to judge texts that no
// table of cases lists.

// A general text: "0"; or an optional "-" and 1 to 15 significant digits, none of them a
// trailing zero after the separator, in plain notation from 0,0001 up to below 10^15 ("0", the
// separator, at most three zeros and the digits below 1), in scientific notation otherwise
// (exponent 15 and up, or -5 and down).
//   isGeneralText("-34,5", ',')               isGeneralText("0,0001", ',')
//   isGeneralText("3,99680288865056E-15", ',') isGeneralText("1E15", ',')
//   not isGeneralText("0,00001", ',')  not isGeneralText("1,50", ',')  not isGeneralText("-0", ',')
bool isGeneralText(std::string_view text, char separator);

// An index text: an optional "-", the whole part ("0" or up to three digits without a leading
// zero), the separator and one digit, which is "0" from 100 on, never "-0,0"; or from 1000 on,
// an optional "-" and up to three significant digits in scientific notation, exponent 3 and up.
//   isIndexText("0,9", ',')   isIndexText("-0,1", ',')  isIndexText("123,0", ',')
//   isIndexText("1,23E3", ',') isIndexText("1E3", ',')
//   not isIndexText("-0,0", ',')  not isIndexText("123,4", ',')  not isIndexText("1,20E3", ',')
bool isIndexText(std::string_view text, char separator);
