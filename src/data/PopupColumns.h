#pragma once
// A variable popup following the document: filled from one of the document's variable lists
// (VariableLists), which it keeps as its property, and filled again from that list at every
// change (FollowLists), keeping its choice by the column the chosen item keeps.
//
// Columns inserted or deleted first move the items (FollowColumns): every item that names a
// variable (PopupKind) takes its column's new place, and its place in its kind's list as the
// model now classifies it; an item whose column went stays in the popup, naming nothing
// (position 0) and marked with the change that took it away (PopupGone), and takes its column
// back when the Undo of that change restores it. The current item stays current, so that a
// window keeps its variable, or says that it went (PopupNotice).
#include "document/VariableLists.h"

#include <QString>

class DataModel;
class QComboBox;
struct ColumnMove;

void FollowColumns(QComboBox& popup, const DataModel& model, const ColumnMove& move);

// Appends the variables of that list, each item keeping its position, column and kind, marks
// the popup with the list, and chooses its first variable (FirstChoice).
void FillVariablePopup(QComboBox& popup, const DataModel& model, VariableLists::Kind list);
// A popup filled by FillVariablePopup lists that list's variables as they are now: the items
// before its variables ("None") stay, the chosen variable stays chosen by its column (by
// its kept item while its column is gone, or no longer of the list's kind: PopupOutOfKind),
// and a popup that had no choice takes its first variable. Signals are not blocked here.
// True when the choice now names another column than before (a popup that had none, or a
// popup that does not follow the lists, never does otherwise).
bool FollowLists(QComboBox& popup, const DataModel& model);

// The item a popup filled from a list chooses first (-1 for none): its first variable that
// is not a table's row names (VariableLists::RowNames), nor a leading "Observation" index,
// else its first item.
int FirstChoice(const QComboBox& popup, const DataModel& model);

// What a window shows where its result stands while the popup's choice is gone: "NAME is not
// in the data now.", or, for a variable that changed kind, "NAME is not a numeric (categorical)
// variable now."; empty while the choice is in the data as a variable of its list.
QString PopupNotice(const QComboBox& popup);
