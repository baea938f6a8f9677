#pragma once
// The series of one redraw of the time plot window: the response over time, grouped by the
// data window's colouring variable when that variable is categorical. A colouring of more
// levels than a reader can tell apart is grouped as the other plots group it
// (Univariate::LevelsTogether): its most frequent levels a group each, the rest one group.
// On a table given as counts each pair keeps its row's count: the series the measures see is
// the table's with each row repeated its count times in place, a run of equal values
// (numerics/CountedValues.h: value i repeated Counts[i] times, in series order).
#include "numerics/CountedValues.h"
#include "plot/Colour.h"

#include <QString>

#include <cstddef>
#include <vector>

class DataModel;

namespace TimeSeries {

struct Series {
    int ColourID = 0;                   // categorical id of the colouring variable; 0 ungrouped
    std::vector<double> Time{0.0};      // untransformed times, from index 1
    std::vector<double> Response{0.0};  // transformed responses, from index 1
    std::vector<int> Levels{0};         // grouped: each pair's group as drawn
    std::vector<double> Counts;         // each pair's row's count from index 1; empty when
                                        // the data set names no counts
    std::vector<double> LevelCounts{0.0}; // grouped: in-slice observations per group as drawn
    int LevelsApart = 0;                // grouped: groups 1 .. LevelsApart are a level each;
                                        // one more, if any, holds the levels drawn together
    // Grouped: the pairs of each group in row order, group g's at Members[Start[g]] up to
    // Members[Start[g + 1]] (excluded), Start used from index 1.
    std::vector<int> Members;
    std::vector<std::size_t> Start;
    QString Caption;                    // the response's caption on every tab

    int Count() const { return static_cast<int>(Response.size()) - 1; }
    bool Grouped() const { return ColourID > 0; }
    bool Counted() const { return !Counts.empty(); }
    // The observations the measures see: the sum of the counts, else the pairs.
    double Observations() const;
    // The groups drawn (grouped): the levels apart and, past them, the one of the others.
    int LevelCount() const { return static_cast<int>(LevelCounts.size()) - 1; }
};

// Ungrouped, the pairs in ascending time; grouped, in row order. Pairs of equal times keep
// their rows' order, so that a row repeated in place stays a run. Rows lacking either value,
// outside the slice, with an empty colour level (grouped) or outside the transform's domain
// give no pair. time and response are numeric variable ids.
Series Extract(const DataModel& data, int time, int response, const QString& responseName, const QString& transform);

// The colour a group is drawn in: black ungrouped (group 0), a level's group colour, grey
// for the levels drawn together.
Colour GroupColourOf(const Series& series, int group);

// The responses of one group (grouped) or of the whole series (group 0), in time order.
std::vector<double> LevelResponses(const Series& series, int group);
// The times and responses of one group in time order.
void LevelPairs(const Series& series, int group, std::vector<double>& time, std::vector<double>& response);
// The responses of one group (group 0: the whole series) in time order with their counts
// (each 1 without counts): the runs of the series the measures see, rows counted 0 left out.
Numerics::CountedValues LevelRuns(const Series& series, int group);
// The whole series in its order (all groups together) as runs.
Numerics::CountedValues WholeRuns(const Series& series);

} // namespace TimeSeries
