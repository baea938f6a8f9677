/*
 * Writes a matrix as text in two layouts: a plain table, where Cell and Temp share one loop that
 * takes the number format as a function, and a nested brace list built separately.
 */
#include "numerics/Matrix.h"

#include "numerics/StringRoutines.h"

#include <functional>

namespace {

using EntryText = std::function<std::string(double)>;

// Rows 1..rows of a, each entry followed by one blank and each row by a carriage return
// (character 13, whatever the platform's end of line).
std::string Dump(const DoubleArray2D& a, int rows, int columns, const EntryText& text)
{
    std::string s;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            s += text(a(i, j));
            s += ' ';
        }
        s += '\r';
    }
    return s;
}

std::string TwoDecimals(double x)
{
    return StringRoutines::Format(x, "-0.00");
}

constexpr const char* kEndOfLine = "\n";

} // namespace

std::string Matrix::ToString() const
{
    return Dump(Cell, Rows, Columns, [](double x) { return StringRoutines::SigFigs(x, 2); });
}

std::string Matrix::TempString() const
{
    // Temp keeps the size its last user gave it, so one that is too small throws here before Dump
    // indexes it; after Invert it is twice as wide and only its left half prints.
    Temp.Require(Rows, Columns, "TempString");
    return Dump(Temp, Rows, Columns, TwoDecimals);
}

std::string Matrix::ToMathematica() const
{
    std::string s = std::string("{") + kEndOfLine;
    for (int i = 1; i <= Rows; ++i) {
        s += '{';
        for (int j = 1; j <= Columns; ++j) {
            s += StringRoutines::SigFigs(Cell(i, j), 8);
            if (j < Columns) s += ',';
        }
        s += '}';
        // As with the entries, no comma follows the last row: two rows give {a,b}, and then {c,d}
        // alone.
        if (i < Rows) s += ',';
        s += kEndOfLine;
    }
    return s + "}" + kEndOfLine;
}
