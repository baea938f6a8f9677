#include "plots/time/Series.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/GroupCounts.h"
#include "model/Transforms.h"
#include "numerics/Sorting.h"
#include "plots/common/Colouring.h"

#include <algorithm>

namespace TimeSeries {

namespace {

int CategoricalColour(const DataModel& data)
{
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    return colouring.Mode == Colouring::Mode::Categorical ? colouring.Index : 0;
}

} // namespace

Series Extract(const DataModel& data, int time, int response, const QString& responseName, const QString& transform)
{
    Series series;
    series.ColourID = CategoricalColour(data);
    if (!series.Grouped()) {
        Extraction::Pairs pairs =
            Extraction::NumericalBi(data, time, response, 0, 0, QStringLiteral("None"), transform);
        series.Time = std::move(pairs.X);
        series.Response = std::move(pairs.Y);
        Numerics::SortXY(series.Time, series.Response);
    } else {
        Numerics::GroupCounts(data, series.ColourID, 0, series.LevelCounts);
        const Extraction::CodedPairs pairs = Extraction::NumericalBiGroup(data, time, response, series.ColourID);
        const Numerics::Transform chosen(transform);
        const std::size_t n = std::min({pairs.X.size(), pairs.Y.size(), pairs.Codes.size()});
        for (std::size_t i = 1; i < n; ++i) {
            if (!chosen.Okay(pairs.Y[i])) continue;
            series.Time.push_back(pairs.X[i]);
            series.Response.push_back(chosen.Single(pairs.Y[i]));
            series.Levels.push_back(pairs.Codes[i]);
        }
    }
    series.Caption = Numerics::TransformLabel(responseName, transform);
    return series;
}

void LevelPairs(const Series& series, int level, std::vector<double>& time, std::vector<double>& response)
{
    if (!series.Grouped()) {
        time = series.Time;
        response = series.Response;
        return;
    }
    Numerics::NumericalCutBi(series.Time, series.Response, series.Levels, level, time, response);
    Numerics::SortXY(time, response);
}

std::vector<double> LevelResponses(const Series& series, int level)
{
    std::vector<double> time, response;
    LevelPairs(series, level, time, response);
    return response;
}

} // namespace TimeSeries
