#pragma once
// Number text of the reports: significant figures, t values, p values and the mask formatter
// behind them. Never locale-dependent: the decimal point is always ".". NaN and infinite
// values are written "NaN", "INF" and "-INF" by every routine here.
#include <limits>
#include <string>
#include <string_view>

namespace StringRoutines {

// Writes x by a mask such as "-0.00", "+0", "0.000", ".000", "#.###" or the sectioned
// "+0.00;-0.00;0.00". Elements: a leading "-" (minus before negatives only) or "+" (plus before
// positives too); "0"s before the point (digits always written, padded to their count); "."
// and k "0"s (exactly k decimals); "#" (a digit written only when significant); ";" separating
// the sections for positive, negative and zero values. An exact half at the last place rounds
// away from zero.
std::string Format(double x, std::string_view mask);

// x to n significant figures, trailing zeros kept; minus sign only when negative; "0" for 0.
std::string SigFigs(double x, int n);
std::string EasySigFigs(double x);  // SigFigs(x, 4)
// As SigFigs, with a plus sign before positive values (zero stays "0").
std::string SigFigsPM(double x, int n);
std::string EasySigFigsPM(double x); // SigFigsPM(x, 4)
// Two decimals: x by the mask "-0.00".
std::string TValue(double x);
// A whole number without decimals ("2147483648"): counts of observations and degrees of
// freedom, held in a double because counted observations can pass what an int holds.
std::string WholeNumber(double x);
// Every run of blanks reduced to one blank; tabs and line ends untouched.
std::string RemoveDoubleSpaces(std::string s);

} // namespace StringRoutines

namespace Numerics {

// The mask for d decimals: "-0" for d < 1, "-0." and d zeros for 1..5, "-0.00000" above 5.
std::string FormatString(int d);
// p by the mask "-0.0000", no floor text.
std::string PValue(double p);
// " < 0.0001" below 0.0001, else " = " and p by "-0.0000" (follows a label such as "P").
std::string PValueEquals(double p);
// "<0.0001" below 0.0001, else p by "-0.0000".
std::string PValueTable(double p);
// A probability as the calculators show it, never a row of zeros: four decimals from 0.0001
// to 0.9999 ("0.0250"); below 0.0001 four significant digits and a power of ten ("2.867e-07");
// from 0.99995 on, where four decimals would show 1.0000, "> 0.9999". Exactly 0 and 1 are
// "0.0000" and "1.0000". logP, the natural logarithm of p where the caller has it, carries a
// probability below the smallest double ("3.656e-350", "< 1e-99999" beyond that) and tells an
// exact 1 (logP = 0) from one that only rounds to it; without it (NaN) p = 0 and p = 1 are
// taken as exact.
std::string ProbabilityText(double p, double logP = std::numeric_limits<double>::quiet_NaN());

} // namespace Numerics
