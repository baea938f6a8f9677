#pragma once
// The variable a graph window's popup names, for popups filled from the data window
// (AddNonIndexMenu, AddContinuousMenu): by the column its item keeps, found again among
// the variables of that kind, so that a choice read before its popup follows a
// reclassification (ChildWindow refills it then) names its column; never by the item's text, so that headings differing only in letter
// case stay apart. 0 for an item without a position ("None") and for a column that is no
// longer of that kind.
class DataModel;
class QComboBox;

// Its index among the categorical variables (from 1).
int ChosenCategorical(const DataModel& data, const QComboBox* menu);
// Its index among the numeric variables (from 1).
int ChosenContinuous(const DataModel& data, const QComboBox* menu);
