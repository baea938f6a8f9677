#pragma once
// Numbers in cell texts. The syntax is the data model's own, read in the C locale: never a
// locale decimal comma, an exponent, "nan", "inf" or hexadecimal.
#include <QStringView>

#include <optional>

namespace CellNumbers {

// IsNumber: the first character is one of "0123456789+-." and every later one is a digit
// or a point ("-", "." and "1.2.3" count; "1e5", " 1" and "1,5" do not).
bool IsNumber(QStringView text);

// The number the text begins with: an optional sign, then digits with at most one point,
// at least one digit in all ("-3.5kg" reads -3.5, "1.2.3" reads 1.2). None when the text
// does not begin with a number ("NA", "?", "-", ".", "").
std::optional<double> LeadingNumber(QStringView text);

} // namespace CellNumbers
