#include "analyses/TwoByTwo.h"

#include "analyses/ReportNumbers.h"
#include "model/DataModel.h"
#include "model/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/StringRoutines.h"

namespace TwoWay {

namespace {

// Whether categorical variable g has two levels; a variable the data window does not hold
// has none.
bool TwoLevels(const DataModel& data, int g) { return g >= 1 && g <= UBound(data.Groups()) && data.Groups()[Arrays::At(g)] == 2; }

} // namespace

std::optional<TwoByTwo> TwoByTwoTable(const DataModel& data, int response, int group)
{
    // Told from the levels before any row is counted: a variable of 500,000 levels would
    // otherwise fill a table of that many rows only to find it is not two by two.
    if (!TwoLevels(data, response) || !TwoLevels(data, group)) return std::nullopt;
    TwoWayTable cross;
    cross.Weight = RowWeight::Counted;
    cross.TwoWayTableData(data, group, response, 0);
    if (!cross.Counts || cross.Counts->Rows != 2 || cross.Counts->Columns != 2) return std::nullopt;
    TwoByTwo t;
    t.A = cross.Sums->Cell(1, 1);
    t.B = cross.RowTotal[1] - t.A;
    t.C = cross.Sums->Cell(2, 1);
    t.D = cross.RowTotal[2] - t.C;
    t.Group1 = cross.Row[1];
    t.Group2 = cross.Row[2];
    t.Response1 = cross.Column[1];
    t.Response2 = cross.Column[2];
    return t;
}

QString Figures(double x) { return Reports::Sig(x); }
QString TwoDecimals(double x) { return QString::fromStdString(StringRoutines::TValue(x)); }
QString FourDecimals(double x) { return QString::fromStdString(Numerics::PValue(x)); }

} // namespace TwoWay
