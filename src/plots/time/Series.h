#pragma once
// The series of one redraw of the time plot window: the response over time, grouped by the
// data window's colouring variable when that variable is categorical.
#include <QString>

#include <vector>

class DataModel;

namespace TimeSeries {

struct Series {
    int ColourID = 0;                   // categorical id of the colouring variable; 0 ungrouped
    std::vector<double> Time{0.0};      // untransformed times, from index 1
    std::vector<double> Response{0.0};  // transformed responses, from index 1
    std::vector<int> Levels{0};         // grouped: each pair's colour level
    std::vector<double> LevelCounts{0.0}; // grouped: in-slice observations per level
    QString Caption;                    // the response's caption on every tab

    int Count() const { return static_cast<int>(Response.size()) - 1; }
    bool Grouped() const { return ColourID > 0; }
    int LevelCount() const { return static_cast<int>(LevelCounts.size()) - 1; }
};

// Ungrouped, the pairs in ascending time; grouped, in row order. Rows lacking either value,
// outside the slice, with an empty colour level (grouped) or outside the transform's domain
// give no pair. time and response are numeric variable ids.
Series Extract(const DataModel& data, int time, int response, const QString& responseName, const QString& transform);

// The responses of one level (grouped) or of the whole series (level 0), in time order.
std::vector<double> LevelResponses(const Series& series, int level);
// The times and responses of one level in time order.
void LevelPairs(const Series& series, int level, std::vector<double>& time, std::vector<double>& response);

} // namespace TimeSeries
