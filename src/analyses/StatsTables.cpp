#include "analyses/StatsTables.h"

#include "data/DataModel.h"

namespace Stats {

ReportTable StatisticsTable(DataModel& data, const Choice& choice)
{
    // The variable's kind is asked first and of IsCategorical alone; the By variable's of
    // IsContinuous alone, so that any By variable not continuous counts as categorical.
    if (data.IsCategorical(choice.Variable)) {
        const int v = data.CategoricalID(choice.Variable);
        if (v < 1) return ReportTable();
        if (choice.NoBy) return FrequencyTable(data, v, choice.ShowAs);
        if (data.IsContinuous(choice.By))
            return QuartileTwoWayTable(data, v, data.ContinuousID(choice.By), choice.ShowAs, choice.WithinAs);
        const int w = data.CategoricalID(choice.By);
        if (w < 1) return ReportTable();
        return LevelTwoWayTable(data, v, w, choice.ShowAs, choice.WithinAs);
    }
    const int c = data.ContinuousID(choice.Variable);
    if (c < 1) return ReportTable();
    if (choice.NoBy) return SummaryTable(data, c, 0, false);
    if (data.IsContinuous(choice.By)) return AssociationTable(data, c, data.ContinuousID(choice.By), choice.Measure);
    const int b = data.CategoricalID(choice.By);
    if (b < 1) return ReportTable();
    return SummaryTable(data, c, b, data.ContinuousID(choice.By) > 0);
}

} // namespace Stats
