#include "analyses/Frequencies.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

#include <cmath>

namespace Stats {

QString CountText(double count) { return QString::number(count, 'f', 0); }

QString ShowProportion(Show show, double p)
{
    if (!std::isfinite(p)) return QString();
    switch (show) {
    case Show::Proportion: return QString::fromStdString(Numerics::PValue(p));
    case Show::Odds: return p == 1 ? QString() : QString::fromStdString(StringRoutines::EasySigFigs(p / (1 - p)));
    case Show::Count: break;
    }
    return QString();
}

ReportTable OneWayTable(const std::vector<QString>& labels, const std::vector<double>& counts,
                        const std::vector<int>& perm, Show show)
{
    ReportTable table;
    table.AddRow(QString());
    const double total = Numerics::Sum(counts);
    const int k = std::min(UBound(counts), UBound(perm));
    for (int i = 1; i <= k; ++i) {
        const int level = perm[static_cast<std::size_t>(i)];
        const QString label = level >= 1 && level <= UBound(labels) ? labels[static_cast<std::size_t>(level)] : QString();
        const int row = table.AddRow(label);
        const double count = counts[static_cast<std::size_t>(i)];
        table.Cell(row, 1, show == Show::Count ? CountText(count) : ShowProportion(show, count / total));
        table.CellBold(row, 0);
    }
    table.ColumnCount = 2;
    return table;
}

} // namespace Stats
