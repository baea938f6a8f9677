#pragma once
// A variable popup following its columns when columns are inserted or deleted: every item
// that names a variable (PopupKind) takes its column's new place, and its place in its kind's
// list as the model now classifies it; an item whose column went stays in the popup, naming
// nothing (position 0) and marked with the change that took it away (PopupGone), and takes
// its column back when the Undo of that change restores it. The current item stays current,
// so that a window keeps its variable, or says that it went.
class DataModel;
class QComboBox;
struct ColumnMove;

void FollowColumns(QComboBox& popup, const DataModel& model, const ColumnMove& move);
