#pragma once
// The cells of a transformed column: level codes and day counts of a categorical variable,
// value-by-value transforms, average ranks and standard scores of a numeric one. Every
// function gives one cell per observation, empty where there is no value: a missing value,
// a value outside the transform's domain or a result that is not finite.
#include "model/CellColumn.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class DataModel;

namespace Transformation {

enum class Kind {
    Code, Days,
    Ln, Log10, Log10Plus1, Exp, Exp10, SquareRoot, Square, CubeRoot, Cube, Reciprocal, Rank, Standard, Reliability
};

// A transform as the popup offers it, its caption also heading the column it writes.
struct Item {
    Kind kind;
    const char* caption;
};

// The transforms offered for a categorical variable ("Code", "Days") and for a numeric one
// (thirteen, "Log10" second), in the popup's order.
std::span<const Item> CategoricalItems();
std::span<const Item> NumericItems();
QString Caption(Kind kind);

// The level number less one of each observation in the current level order.
std::vector<QString> Codes(const DataModel& data, int g);
// Days after the earliest date of categorical variable g: calendar days between the dates
// plus any time of day, the same in every time zone.
std::vector<QString> Days(const DataModel& data, int g);
// Calendar days of a date text after the start of 1 January 1904, with the time of day as a
// fraction; none when the text is not a date.
std::optional<double> DayCount(const QString& text);

// The transform of numeric variable v ("Rank" and "Standard" over the present values in the
// slice) as the sheet keeps it, a cell per observation (from 0), each value with the digits
// its double carries (DerivedNumbers::AtCarriedDigits) and a tied rank with two decimals;
// none for "Reliability", which writes no cell; empty cells for "Code" and "Days".
std::optional<CellColumn> Numeric(const DataModel& data, int v, Kind transform);

} // namespace Transformation
