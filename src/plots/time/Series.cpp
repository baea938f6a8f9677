/*
 * Builds the series that the time plots draw and hands out its groups as value arrays or counted
 * runs. Extract either sorts the whole series by time at once or, under a categorical colouring,
 * keeps the pairs as extracted and indexes them by group through Start and Members. LevelPairs,
 * LevelResponses and LevelRuns all take their order from LevelOrder, which sorts a group by time
 * when asked. Time, Response, Counts and Levels run in parallel from index 1, so a pair added to
 * one has to be added to the others in use.
 */
#include "plots/time/Series.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/GroupCounts.h"
#include "model/Transforms.h"
#include "plot/Colours.h"
#include "plots/common/Colouring.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/LevelsTogether.h"

#include <algorithm>
#include <numeric>

namespace TimeSeries {

namespace {

// Gives 0 for any colouring that is not categorical, which leaves the series ungrouped.
int CategoricalColour(const DataModel& data)
{
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    return colouring.Mode == Colouring::Mode::Categorical ? colouring.Index : 0;
}

// The in-slice counts of the colouring's levels gathered as its groups are drawn: the
// levels apart each their own, the rest summed into one more.
std::vector<double> GroupedCounts(const std::vector<double>& levelCounts, int apart)
{
    // Element 0 is carried along unused. Level counts 5, 3, 2, 1 with 2 levels apart become 5, 3,
    // 3.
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
    // Two extra elements let group g's count gather in Start[g + 1]; after the running sums, group
    // g occupies Start[g] up to but not including Start[g + 1] in Members.
    series.Start.assign(static_cast<std::size_t>(groups) + 2, 0);
    for (int i = 1; i <= series.Count(); ++i) {
        const int g = series.Levels[static_cast<std::size_t>(i)];
        if (g >= 1 && g <= groups) ++series.Start[static_cast<std::size_t>(g) + 1];
    }
    // Levels 2, 1, 2 in two groups give Start = 0, 0, 1, 3 and Members = 2, 1, 3: group 1 holds
    // pair 2, group 2 holds pairs 1 and 3.
    for (int g = 1; g <= groups; ++g) series.Start[static_cast<std::size_t>(g) + 1] += series.Start[static_cast<std::size_t>(g)];
    series.Members.assign(series.Start.back(), 0);
    // A copy of the starts serves as each group's write position, so Start itself stays intact for
    // the readers.
    std::vector<std::size_t> next(series.Start.begin(), series.Start.end() - 1);
    for (int i = 1; i <= series.Count(); ++i) {
        const int g = series.Levels[static_cast<std::size_t>(i)];
        // Levels outside 1 .. groups are skipped here exactly as in the counting pass; if the two
        // tests differed, the ranges would no longer match what is placed.
        if (g >= 1 && g <= groups) series.Members[next[static_cast<std::size_t>(g)]++] = i;
    }
}

// The places 1 .. n of the times in ascending time, equal times in the order given.
std::vector<int> TimeOrder(const std::vector<double>& time, std::vector<int> places)
{
    // The stable sort is what keeps pairs of equal time in row order.
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
        return time[static_cast<std::size_t>(a)] < time[static_cast<std::size_t>(b)];
    });
    return places;
}

// The result gets a filler at index 0, so that the value at order's first place lands at index 1.
template <typename T>
std::vector<T> Permuted(const std::vector<T>& x, const std::vector<int>& order)
{
    std::vector<T> permuted(1, T{});
    permuted.reserve(order.size() + 1);
    for (int i : order) permuted.push_back(x[static_cast<std::size_t>(i)]);
    return permuted;
}

// The pairs of one group (0: the whole series) in time order.
std::vector<int> LevelOrder(const Series& series, int group)
{
    // Extract has already sorted an ungrouped series by time, so its places are simply 1 .. Count
    // and the group number is ignored.
    if (!series.Grouped()) {
        std::vector<int> all(static_cast<std::size_t>(std::max(series.Count(), 0)));
        std::iota(all.begin(), all.end(), 1);
        return all;
    }
    // An unknown group, or a series whose members were not gathered, gives an empty order and so
    // empty results in the callers.
    if (group < 1 || group > series.LevelCount() || series.Start.size() < static_cast<std::size_t>(group) + 2) return {};
    const auto first = series.Members.begin() + static_cast<std::ptrdiff_t>(series.Start[static_cast<std::size_t>(group)]);
    const auto end = series.Members.begin() + static_cast<std::ptrdiff_t>(series.Start[static_cast<std::size_t>(group) + 1]);
    return TimeOrder(series.Time, std::vector<int>(first, end));
}

// The responses at the places with their counts, the places counted 0 left out.
Numerics::CountedValues RunsAt(const Series& series, const std::vector<int>& places)
{
    Numerics::CountedValues runs;
    runs.Values.reserve(places.size() + 1);
    runs.Counts.reserve(places.size() + 1);
    for (int i : places) {
        // Each place becomes a run of its own, even beside an equal response; without counts each
        // run has length 1.
        const double count = series.Counted() ? series.Counts[static_cast<std::size_t>(i)] : 1.0;
        if (!(count > 0)) continue;
        runs.Values.push_back(series.Response[static_cast<std::size_t>(i)]);
        runs.Counts.push_back(count);
    }
    return runs;
}

// Each row's count beside its pair, from index 1; empty without counts.
std::vector<double> CountsOfRows(const DataModel& data, const std::vector<int>& rows)
{
    if (!data.Counted()) return {};
    // Element 0 stays 0 as filler, so the counts can be permuted together with the pairs.
    std::vector<double> counts(rows.size(), 0.0);
    for (std::size_t i = 1; i < rows.size(); ++i) counts[i] = data.CountOf(rows[i]);
    return counts;
}

} // namespace

double Series::Observations() const
{
    // Without counts each pair is one observation; with them the sum starts after the filler
    // element.
    if (!Counted()) return Count();
    return std::accumulate(Counts.begin() + 1, Counts.end(), 0.0);
}

Series Extract(const DataModel& data, int time, int response, const QString& responseName, const QString& transform)
{
    Series series;
    series.ColourID = CategoricalColour(data);
    if (!series.Grouped()) {
        const Extraction::Pairs pairs =
            Extraction::NumericalBi(data, time, response, 0, 0, QStringLiteral("None"), transform);
        // X carries a filler at index 0, so there is one place fewer than elements.
        std::vector<int> places(pairs.X.size() - 1);
        std::iota(places.begin(), places.end(), 1);
        places = TimeOrder(pairs.X, std::move(places));
        series.Time = Permuted(pairs.X, places);
        series.Response = Permuted(pairs.Y, places);
        // Counts take the same order as Time and Response, otherwise a count would weigh another
        // row's response.
        if (data.Counted()) series.Counts = Permuted(CountsOfRows(data, pairs.Rows), places);
    } else {
        std::vector<double> levelCounts;
        Numerics::GroupCounts(data, series.ColourID, 0, levelCounts,
                              data.Counted() ? RowWeight::Counted : RowWeight::Once);
        series.LevelsApart = Univariate::LevelsApart(data, series.ColourID);
        // Needs LevelsApart from the line above to know where the summed rest begins.
        series.LevelCounts = GroupedCounts(levelCounts, series.LevelsApart);
        // This extraction is given no transform, unlike the ungrouped one, so the loop below tests
        // and transforms each response itself.
        const Extraction::CodedPairs pairs = Extraction::NumericalBiGroup(data, time, response, series.ColourID);
        const Numerics::Transform chosen(transform);
        const std::size_t n = std::min({pairs.X.size(), pairs.Y.size(), pairs.Codes.size()});
        std::vector<int> codes{0};
        if (data.Counted()) series.Counts.assign(1, 0.0);
        for (std::size_t i = 1; i < n; ++i) {
            // A response the transform does not accept drops the whole pair, before anything is
            // pushed, which keeps the arrays aligned.
            if (!chosen.Okay(pairs.Y[i])) continue;
            series.Time.push_back(pairs.X[i]);
            series.Response.push_back(chosen.Single(pairs.Y[i]));
            codes.push_back(pairs.Codes[i]);
            if (data.Counted()) series.Counts.push_back(data.CountOf(pairs.Rows[i]));
        }
        // The codes become the groups as drawn, and GatherMembers reads these levels, so it has to
        // come after.
        series.Levels = Univariate::CodesAsDrawn(data, series.ColourID, codes);
        GatherMembers(series);
    }
    series.Caption = Numerics::TransformLabel(responseName, transform);
    return series;
}

Colour GroupColourOf(const Series& series, int group)
{
    // The group after the levels apart is the summed rest and takes one shared colour instead of a
    // group colour.
    if (group > series.LevelsApart && series.Grouped()) return Univariate::RestOfLevels;
    return Numerics::GroupColour(group);
}

void LevelPairs(const Series& series, int group, std::vector<double>& time, std::vector<double>& response)
{
    // One order serves both arrays, so time[i] and response[i] remain the same pair.
    const std::vector<int> order = LevelOrder(series, group);
    time = Permuted(series.Time, order);
    response = Permuted(series.Response, order);
}

std::vector<double> LevelResponses(const Series& series, int group)
{
    return Permuted(series.Response, LevelOrder(series, group));
}

Numerics::CountedValues LevelRuns(const Series& series, int group) { return RunsAt(series, LevelOrder(series, group)); }

// Takes the pairs in the order they are stored: by time for an ungrouped series, as extracted for
// a grouped one.
Numerics::CountedValues WholeRuns(const Series& series)
{
    std::vector<int> all(static_cast<std::size_t>(std::max(series.Count(), 0)));
    std::iota(all.begin(), all.end(), 1);
    return RunsAt(series, all);
}

} // namespace TimeSeries
