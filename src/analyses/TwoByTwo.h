#pragma once
// The two-by-two table of a group variable (rows) against a response variable (columns)
// of a data window, as the proportion and ratio reports read it: the four counts in the
// data window's level order, and the labels of both sides.
#include <QString>

#include <optional>

class DataModel;

namespace TwoWay {

struct TwoByTwo {
    double A = 0; // group level 1, response level 1
    double B = 0; // group level 1, response level 2
    double C = 0; // group level 2, response level 1
    double D = 0; // group level 2, response level 2
    QString Group1, Group2;
    QString Response1, Response2;
};

// None unless both variables have exactly two levels as the data window holds them.
std::optional<TwoByTwo> TwoByTwoTable(const DataModel& data, int response, int group);

// The number text of a report: four significant figures, two decimals, four decimals.
QString Figures(double x);
QString TwoDecimals(double x);
QString FourDecimals(double x);

} // namespace TwoWay
