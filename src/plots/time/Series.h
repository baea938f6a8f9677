#pragma once
// The series of one redraw of the time plot window: the response over time, grouped by the
// data window's colouring variable when that variable is categorical. A colouring of more
// levels than a reader can tell apart is grouped as the other plots group it
// (Univariate::LevelsTogether): its most frequent levels a group each, the rest one group.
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
    // The groups drawn (grouped): the levels apart and, past them, the one of the others.
    int LevelCount() const { return static_cast<int>(LevelCounts.size()) - 1; }
};

// Ungrouped, the pairs in ascending time; grouped, in row order. Rows lacking either value,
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

} // namespace TimeSeries
