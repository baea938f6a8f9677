#include "plots/time/Series.h"

#include "data/DataModel.h"
#include "data/Extraction.h"
#include "data/GroupCounts.h"
#include "data/Transforms.h"
#include "numerics/Sorting.h"

namespace TimeSeries {

namespace {

int CategoricalColour(const DataModel& data)
{
    const int colour = data.ColourVariable;
    if (colour < 1 || colour >= static_cast<int>(data.Variable.size())) return 0;
    const QString& name = data.Variable[static_cast<std::size_t>(colour)];
    return data.IsCategorical(name) ? data.CategoricalID(name) : 0;
}

} // namespace

Series Extract(DataModel& data, int time, int response, const QString& responseName, const QString& transform)
{
    Series series;
    series.ColourID = CategoricalColour(data);
    if (!series.Grouped()) {
        Numerics::NumericalDataBi(data, time, response, series.Time, series.Response, 0, 0, QStringLiteral("None"),
                                  transform);
        Numerics::SortXY(series.Time, series.Response);
    } else {
        Numerics::GroupCounts(data, series.ColourID, 0, series.LevelCounts);
        std::vector<double> times, responses;
        std::vector<int> codes;
        Numerics::NumericalDataBiGroup(data, time, response, series.ColourID, times, responses, codes);
        const Numerics::Transform chosen(transform);
        for (std::size_t i = 1; i < responses.size(); ++i) {
            if (!chosen.Okay(responses[i])) continue;
            series.Time.push_back(times[i]);
            series.Response.push_back(chosen.Single(responses[i]));
            series.Levels.push_back(codes[i]);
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
