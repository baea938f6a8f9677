#pragma once
// The variable a graph window's popup names, for popups filled from the data window
// (AddNonIndexMenu, AddContinuousMenu): by the position its item keeps while that still
// holds the variable of the item's name, so that headings differing only in letter case
// stay apart; else by the name, since these windows do not refill their popups after a
// reclassification. 0 for an item without a position ("None") and for a name no variable
// of that kind bears.
class DataModel;
class QComboBox;

// Its index among the categorical variables (from 1).
int ChosenCategorical(const DataModel& data, const QComboBox* menu);
// Its index among the numeric variables (from 1).
int ChosenContinuous(const DataModel& data, const QComboBox* menu);
