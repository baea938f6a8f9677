#include "analyses/StatsTables.h"

#include "model/DataModel.h"

namespace Stats {

ReportTable StatisticsTable(const DataModel& data, const Choice& choice)
{
    // The variable's kind is asked first and of IsCategoricalColumn alone; the By variable's
    // of IsContinuousColumn alone, so that any By variable not continuous counts as
    // categorical. Both go by column, never by heading.
    if (data.IsCategoricalColumn(choice.Variable)) {
        const int v = data.CategoricalOfColumn(choice.Variable);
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
