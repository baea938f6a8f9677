#pragma once
// A popup of the levels of a categorical variable. A level's code follows the counts and the
// level order, so a cell edit, Edit > Order, a slice, a sort or a change of types renumbers
// the levels, while a level's label stays distinct from the others under the system's text
// equality. So each item keeps its level's label, a choice is read as the code that label has
// now, and a refill keeps the level chosen where it is still listed, else selects the
// fallback item: the popup shows the level the window computes with.
class DataModel;
class QComboBox;

namespace LevelPopup {

// Gives an empty popup a level popup's items now (a fill does so otherwise), so that the
// items a caller watches are those every fill replaces.
void Adopt(QComboBox* menu);

// The number of levels of categorical variable k; 0 for a k out of range.
int Levels(const DataModel& data, int k);

// Replaces the popup's items by levels 1 to count of categorical variable k (no more than it
// has; none for a k out of range) and selects item `selected` (from 0), the last when there
// are fewer. Raises no change signal.
void Fill(QComboBox* menu, const DataModel& data, int k, int count, int selected = 0);

// The same, keeping the level chosen selected when it is still listed; else item `fallback`,
// until a later refill lists the level chosen again while the user has chosen no other
// (picking the fallback item from the popup chooses it). A
// popup that lists those labels already is left alone. Raises no change signal.
void Refill(QComboBox* menu, const DataModel& data, int k, int count, int fallback = 0);

// The code now of the level the popup shows, when it is one of levels 1 to count of
// categorical variable k; 0 for none.
int Chosen(const QComboBox* menu, const DataModel& data, int k, int count);

} // namespace LevelPopup
