#include "plots/time/Series.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/GroupCounts.h"
#include "model/Transforms.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"
#include "plots/common/Colouring.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/LevelsTogether.h"

#include <algorithm>

namespace TimeSeries {

namespace {

int CategoricalColour(const DataModel& data)
{
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    return colouring.Mode == Colouring::Mode::Categorical ? colouring.Index : 0;
}

// The in-slice counts of the colouring's levels gathered as its groups are drawn: the
// levels apart each their own, the rest summed into one more.
std::vector<double> GroupedCounts(const std::vector<double>& levelCounts, int apart)
{
    const int levels = static_cast<int>(levelCounts.size()) - 1;
    std::vector<double> counts(levelCounts.begin(), levelCounts.begin() + std::min(apart, levels) + 1);
    if (levels > apart) {
        double rest = 0;
        for (int g = apart + 1; g <= levels; ++g) rest += levelCounts[static_cast<std::size_t>(g)];
        counts.push_back(rest);
    }
    return counts;
}

// Each group's pairs in row order, by one counting pass and one placing pass over the pairs.
void GatherMembers(Series& series)
{
    const int groups = series.LevelCount();
    series.Start.assign(static_cast<std::size_t>(groups) + 2, 0);
    for (int i = 1; i <= series.Count(); ++i) {
        const int g = series.Levels[static_cast<std::size_t>(i)];
        if (g >= 1 && g <= groups) ++series.Start[static_cast<std::size_t>(g) + 1];
    }
    for (int g = 1; g <= groups; ++g) series.Start[static_cast<std::size_t>(g) + 1] += series.Start[static_cast<std::size_t>(g)];
    series.Members.assign(series.Start.back(), 0);
    std::vector<std::size_t> next(series.Start.begin(), series.Start.end() - 1);
    for (int i = 1; i <= series.Count(); ++i) {
        const int g = series.Levels[static_cast<std::size_t>(i)];
        if (g >= 1 && g <= groups) series.Members[next[static_cast<std::size_t>(g)]++] = i;
    }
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
        std::vector<double> levelCounts;
        Numerics::GroupCounts(data, series.ColourID, 0, levelCounts);
        series.LevelsApart = Univariate::LevelsApart(data, series.ColourID);
        series.LevelCounts = GroupedCounts(levelCounts, series.LevelsApart);
        const Extraction::CodedPairs pairs = Extraction::NumericalBiGroup(data, time, response, series.ColourID);
        const Numerics::Transform chosen(transform);
        const std::size_t n = std::min({pairs.X.size(), pairs.Y.size(), pairs.Codes.size()});
        std::vector<int> codes{0};
        for (std::size_t i = 1; i < n; ++i) {
            if (!chosen.Okay(pairs.Y[i])) continue;
            series.Time.push_back(pairs.X[i]);
            series.Response.push_back(chosen.Single(pairs.Y[i]));
            codes.push_back(pairs.Codes[i]);
        }
        series.Levels = Univariate::CodesAsDrawn(data, series.ColourID, codes);
        GatherMembers(series);
    }
    series.Caption = Numerics::TransformLabel(responseName, transform);
    return series;
}

Colour GroupColourOf(const Series& series, int group)
{
    if (group > series.LevelsApart && series.Grouped()) return Univariate::RestOfLevels;
    return Numerics::GroupColour(group);
}

void LevelPairs(const Series& series, int group, std::vector<double>& time, std::vector<double>& response)
{
    if (!series.Grouped()) {
        time = series.Time;
        response = series.Response;
        return;
    }
    time.assign(1, 0.0);
    response.assign(1, 0.0);
    if (group < 1 || group > series.LevelCount() || series.Start.size() < static_cast<std::size_t>(group) + 2) return;
    const std::size_t first = series.Start[static_cast<std::size_t>(group)];
    const std::size_t end = series.Start[static_cast<std::size_t>(group) + 1];
    time.reserve(end - first + 1);
    response.reserve(end - first + 1);
    for (std::size_t k = first; k < end; ++k) {
        const auto i = static_cast<std::size_t>(series.Members[k]);
        time.push_back(series.Time[i]);
        response.push_back(series.Response[i]);
    }
    Numerics::SortXY(time, response);
}

std::vector<double> LevelResponses(const Series& series, int group)
{
    std::vector<double> time, response;
    LevelPairs(series, group, time, response);
    return response;
}

} // namespace TimeSeries
