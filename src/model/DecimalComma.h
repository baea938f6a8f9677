#pragma once
// Numbers written with a decimal comma, as R's write.csv2 writes them in a file separated by
// semicolons ("-2,25", "1,5e-10", "3"). R's read.csv2 reads a column as numbers when every
// value in it reads as a number with the comma as its decimal mark, and otherwise keeps the
// column's texts as written ("1,5" beside "x" stays "1,5"; so does "1.5", whose point is
// no decimal mark there). The numbers are read by the data model's own syntax (CellNumbers)
// once their comma is a point, never through a locale.
#include "model/CellColumn.h"

#include <string_view>

namespace DecimalComma {

// An optional sign, digits with at most one comma and no point, at least one digit, then
// optionally "e" or "E", an optional sign and at least one digit ("1,5", "-,5", "5,",
// "1,5e-10" count; "1.5", "1,2,3", ",", "1,5e" do not).
bool IsNumber(std::string_view text);

// The column with each decimal comma made a point, when every cell that is not empty is a
// number as IsNumber reads it (or an infinity, CellNumbers::IsInfinity, or only marks a
// missing value, CellNumbers::IsMissingMarker) and some cell holds a comma; else left as
// it is.
void ReadNumbers(CellColumn& column);

} // namespace DecimalComma
