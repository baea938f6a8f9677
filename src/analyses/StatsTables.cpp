#include "analyses/StatsTables.h"

#include "analyses/TwoWayDisplay.h"
#include "model/DataModel.h"
#include "numerics/Arrays.h"

namespace Stats {

QString NoValuesSentence(const QString& name)
{
    return QStringLiteral("%1 has no values to summarise: every cell is empty or outside the slice.").arg(name);
}

ReportTable StatisticsTable(const DataModel& data, const Choice& choice)
{
    // The variable's kind is asked first and of IsCategoricalColumn alone; the By variable's
    // of IsContinuousColumn alone, so that any By variable not continuous counts as
    // categorical. Both go by column, never by heading.
    if (data.IsCategoricalColumn(choice.Variable)) {
        const int v = data.CategoricalOfColumn(choice.Variable);
        // A column of empty cells (or of none inside the slice) has no level to count: the
        // table would show nothing at all.
        if (v >= 1 && v <= UBound(data.Groups()) && data.Groups()[Arrays::At(v)] == 0)
            return RefusedTable(NoValuesSentence(data.Variable()[Arrays::At(choice.Variable)]));
        if (choice.NoBy) return FrequencyTable(data, v, choice.ShowAs);
        if (data.IsContinuousColumn(choice.By))
            return QuartileTwoWayTable(data, v, data.NumericOfColumn(choice.By), choice.ShowAs, choice.WithinAs);
        const int w = data.CategoricalOfColumn(choice.By);
        if (w < 1) return ReportTable();
        return LevelTwoWayTable(data, v, w, choice.ShowAs, choice.WithinAs);
    }
    const int c = data.NumericOfColumn(choice.Variable);
    if (c < 1) return ReportTable();
    if (choice.NoBy) return SummaryTable(data, c, 0, false);
    if (data.IsContinuousColumn(choice.By)) return AssociationTable(data, c, data.NumericOfColumn(choice.By), choice.Measure);
    const int b = data.CategoricalOfColumn(choice.By);
    if (b < 1) return ReportTable();
    return SummaryTable(data, c, b, data.NumericOfColumn(choice.By) > 0);
}

} // namespace Stats
