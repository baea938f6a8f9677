#pragma once
// The tables of the statistics window, computed from a data window for the popups' choice.
// The kinds of the two variables decide the table: a categorical variable gives a frequency
// table, or a two-way table against the By variable's levels (or its quartile groups when
// the By variable is continuous); a continuous variable gives the numerical summaries,
// overall or per level of the By variable, or its association with a continuous By
// variable. A name that the data window does not know in the role it is needed for gives
// an empty table; a categorical variable with no value (no level) gives NoValuesSentence.
#include "windowkit/ReportTable.h"
#include "analyses/StatsChoice.h"

class DataModel;
class TwoWayTable;

namespace Stats {

ReportTable StatisticsTable(const DataModel& data, const Choice& choice);

// "x has no values to summarise: every cell is empty or outside the slice."
QString NoValuesSentence(const QString& name);

// The branches, by the indices of the variables in the data window (all from 1).
// Numerical summaries of numeric variable c, overall (b = 0) or per level of categorical
// variable b, whose labels are read as numbers to order the columns when byIsNumeric.
ReportTable SummaryTable(const DataModel& data, int c, int b, bool byIsNumeric);
// The association of numeric variables x and y.
ReportTable AssociationTable(const DataModel& data, int x, int y, Method method);
// Categorical variable v alone (By none), against the quartile groups of numeric variable
// w, or against the levels of categorical variable w.
ReportTable FrequencyTable(const DataModel& data, int v, Show show);
ReportTable QuartileTwoWayTable(const DataModel& data, int v, int w, Show show, Within within);
ReportTable LevelTwoWayTable(const DataModel& data, int v, int w, Show show, Within within);

// The counts of categorical variable v by its levels and its quartile groups of numeric
// variable w, over the observations inside the slice that have both.
TwoWayTable QuartileCounts(const DataModel& data, int v, int w);

} // namespace Stats
