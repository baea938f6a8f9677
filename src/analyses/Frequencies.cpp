/*
 * Turns counts and shares into cell text, and builds a one-way table whose level rows are worked
 * out by a callback when read, each share being the row's count over a total summed once.
 */
#include "analyses/Frequencies.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Stats {

QString CountText(double count) { return QString::number(count, 'f', 0); }

QString ShowProportion(Show show, double p)
{
    if (!std::isfinite(p)) return QString();
    switch (show) {
    case Show::Proportion: return QString::fromStdString(Numerics::PValue(p));
    // A share of 0.75 gives 0.75 / 0.25 = 3; a share of 1 would divide by zero.
    case Show::Odds: return p == 1 ? QString() : QString::fromStdString(StringRoutines::EasySigFigs(p / (1 - p)));
    case Show::Count: break;
    }
    return QString();
}

ReportTable OneWayTable(const std::vector<QString>& labels, const std::vector<double>& counts,
                        const std::vector<int>& perm, Show show)
{
    // The report's grid keeps the labels and counts and makes each row's texts when read.
    struct Levels {
        std::vector<QString> Labels;
        std::vector<double> Counts;
        std::vector<int> Perm;
        double Total = 0;
    };
    // The callback shares ownership of these copies, so it can run after the caller's vectors are
    // gone.
    auto levels = std::make_shared<Levels>(Levels{labels, counts, perm, Numerics::Sum(counts)});
    ReportTable table;
    table.AddRow(QString());
    ReportGrid grid;
    // The shorter array sets the rows, so no row reads past either.
    grid.Rows = std::max(std::min(UBound(counts), UBound(perm)), 0);
    grid.Columns = 2;
    grid.Cell = [levels, show](int row, int column) {
        const auto i = static_cast<std::size_t>(row); // row i shows the level in place i
        if (column == 0) {
            // Only the label goes through the code: with perm(1) = 3, row 1 shows labels(3) beside
            // counts(1). A code outside the labels leaves the label blank but keeps the count.
            const int level = levels->Perm[i];
            return ReportCell{level >= 1 && level <= UBound(levels->Labels) ? levels->Labels[static_cast<std::size_t>(level)]
                                                                           : QString(),
                              true, {}};
        }
        const double count = levels->Counts[i];
        return ReportCell{show == Show::Count ? CountText(count) : ShowProportion(show, count / levels->Total), false, {}};
    };
    table.SetGrid(std::move(grid));
    table.ColumnCount = 2;
    return table;
}

} // namespace Stats
