#pragma once

// How far a number read back from its text may lie from the value it was written from.

// Half a unit in the decimal place 10^place.
//   halfUnit(-1) == 0.05
long double halfUnit(int place);

// Half a unit in the given significant digit of `value`; zero for zero.
//   halfUnitInDigit(123.45, 3) == 0.5, halfUnitInDigit(0.05, 1) == 0.005
long double halfUnitInDigit(long double value, int digit);

// The distance from |value| to the next double away from zero (towards zero at the largest).
long double unitInTheLastPlace(double value);
