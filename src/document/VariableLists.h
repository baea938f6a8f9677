#pragma once
// The variables a window offers to choose from, by kind, as the model classifies them now:
// each one's name, its position in its kind's list and its column. The windows fill their
// popups from these lists (data/DataSource.cpp); nothing here is a widget.
#include "model/DataModel.h"

#include <QString>

#include <vector>

struct ListedVariable {
    QString Name;
    // In the list of its kind (ContinuousVariable, CategoricalVariable or Variable), from 1.
    int Position = 0;
    // The sheet column (from 1).
    int Column = 0;
};

namespace VariableLists {

// The lists a popup is filled from.
enum class Kind { Continuous = 1, NonIndex = 2, Binary = 3, All = 4, Categorical = 5 };
inline constexpr Kind kLastKind = Kind::Categorical;

// The variables treated as continuous.
std::vector<ListedVariable> Continuous(const DataModel& model);
// The variables treated as categorical that are not an index.
std::vector<ListedVariable> NonIndex(const DataModel& model);
// Every variable treated as categorical, an index too (what a slice may keep values of).
std::vector<ListedVariable> Categorical(const DataModel& model);
// The variables treated as categorical with exactly two levels.
std::vector<ListedVariable> Binary(const DataModel& model);
// Every variable from position first on, whatever its kind.
std::vector<ListedVariable> All(const DataModel& model, int first = 1);
// The list of that kind.
std::vector<ListedVariable> Of(const DataModel& model, Kind kind);
// True when column c (from 1) holds the row names a table was written with (the first
// column, which the opening names "row.names"): offered, but never a window's first choice.
bool RowNames(const DataModel& model, int c);

} // namespace VariableLists
