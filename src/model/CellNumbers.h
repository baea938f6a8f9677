#pragma once
// Numbers in cell texts. The syntax is the data model's own, read in the C locale: an
// optional sign, digits with points, and an optional exponent; never a locale decimal
// comma, "nan", "inf" or hexadecimal. Both the sheet's texts and the file reader's UTF-8
// bytes are read by the same rules.
#include <QStringView>

#include <optional>
#include <string_view>

namespace CellNumbers {

// IsNumber: a mantissa whose first character is one of "0123456789+-." and every later one
// a digit or a point ("-", "." and "1.2.3" count; "1,5" and " 1" do not), optionally
// followed, when the mantissa holds a digit, by "e" or "E", an optional sign and at least
// one digit ("1e-05", "-8e-04" and "3E+10" count; "1e" and "e5" do not).
bool IsNumber(QStringView text);
bool IsNumber(std::string_view text);
// Whether a number's text may begin with the character: only one of "0123456789+-." does.
inline bool MayBeginNumber(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'.'; }

// The number the text begins with: an optional sign, then digits with at most one point,
// at least one digit in all, then an exponent when one follows ("-3.5kg" reads -3.5,
// "1.2.3" reads 1.2, "2e-3x" reads 0.002). A magnitude too small for a double reads as 0
// with its sign; none when the text does not begin with a number ("NA", "?", "-", ".", "")
// or its magnitude is too large for a double.
std::optional<double> LeadingNumber(QStringView text);
std::optional<double> LeadingNumber(std::string_view text);

// The number a user typed into a field: blanks around it (spaces, tabs, line breaks) are
// ignored, then it reads as LeadingNumber (" 12" reads 12, not as no number).
std::optional<double> TypedNumber(QStringView text);

// A text that only marks a missing value: "NA", "N/A", "NaN", "?", "." or "*", under the
// system's text equality. Classification passes over such cells, and a numeric column
// holds them as missing.
bool IsMissingMarker(QStringView text);
bool IsMissingMarker(std::string_view text);

// An infinity as R writes one: "Inf", "-Inf" or "+Inf", under the system's text equality
// (as another format's value too large for a double is written). R reads it as a number,
// so classification passes over it as over a missing-value marker, and a column's other
// cells decide its kind; a numeric column holds it as missing, as it holds "1e400", since
// no summary takes an infinite value.
bool IsInfinity(QStringView text);
bool IsInfinity(std::string_view text);

} // namespace CellNumbers
