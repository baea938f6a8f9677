#pragma once
// Numbers a command derives from the sheet's, kept with the precision their operands justify
// rather than with the binary noise of the arithmetic (80.7 - 71.4 is 9.300000000000011 in
// doubles, 9.3 written). Every conversion is std::to_chars and std::from_chars: correctly
// rounded and free of the locale.
namespace DerivedNumbers {

// The decimals of a finite value's shortest round-trip text: 0 for a whole number, 1 for
// 80.7, 6 for 5.3e-05.
int Decimals(double x);

// A sum or difference of numbers written with at most `decimals` decimals: the double nearest
// the value rounded to them (exact decimal rounding of its text), which is written with at
// most that many. A value that is not finite is given back.
double AtDecimals(double x, int decimals);

// A product, quotient or transform: the double nearest the value rounded to the 15
// significant digits a double carries for certain, whose shortest text then drops the
// trailing zeros (as R prints a number with digits = 15). A value that is not finite is
// given back.
double AtCarriedDigits(double x);

// The sum or difference of x and y, result, with both bounds: the digits its double carries
// and no more decimals than x or y is written with.
double OfSum(double result, double x, double y);

} // namespace DerivedNumbers
