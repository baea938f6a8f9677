#pragma once
// A column read as the data set's counts: each row stands for that many alike observations.
// Counts are whole numbers of 0 or more in every row; a column that holds anything else
// cannot serve, and the reason names the first row at fault in the user's words ("Counts
// must be whole numbers of 0 or more: row 7 holds 2.5"). Read from the sheet's cells, so
// that the counts follow what the user sees whatever kind the column is treated as.
#include "model/NumberColumn.h"

#include <QString>

class SheetModel;

namespace Counts {

struct Reading {
    // Each row's count from index 1, shared with the sheet's numbers (no copy); empty when
    // refused.
    NumberColumn Counts;
    // Why the column cannot serve as counts; empty when it can.
    QString Refusal;
    // The sum of the counts: the observations the rows stand for.
    double Total = 0;
};

// The largest sum of counts the windows take, 2^53: the windows hold numbers of observations
// and degrees of freedom as whole numbers in doubles, which hold every whole number up to
// here and not every one beyond, so a larger sum is refused with this reason rather than
// counted wrongly.
inline constexpr double MaxTotal = 9007199254740992.0;

// Column (from 0) of the sheet read as counts over its rows.
Reading Read(const SheetModel& sheet, int column);

// The title's count of the rows and what they stand for: "32 rows, 2,201 counted"
// ("1 row, 5 counted").
QString RowsCounted(int rows, double counted);

// A whole number with its thousands grouped by commas ("2,201"), never through a locale.
QString Grouped(double whole);

} // namespace Counts
