// The popup menus that offer the variables (the lookups by name are the model's). Each
// popup item keeps the position of its variable as its item data (data/PopupPosition.h).
#include "data/DataWindow.h"
#include "data/PopupPosition.h"

#include "numerics/Arrays.h"

#include <QComboBox>

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i)
{
    return i >= 1 && i <= UBound(flags) && flags[At(i)];
}

// Item 0, or item 1 when item 0 reads "Observation" and there is another variable.
void SelectDefault(QComboBox* popup, int variables)
{
    if (popup->count() == 0) return;
    if (Text::Equals(popup->itemText(0), QStringLiteral("Observation")) && variables > 1 && popup->count() > 1)
        popup->setCurrentIndex(1);
    else
        popup->setCurrentIndex(0);
}

// A leading "None" item: the first item, holding no variable.
bool LeadingNone(const QComboBox* popup)
{
    return popup->count() > 0 && PopupPosition(popup, 0) == 0 && Text::Equals(popup->itemText(0), QStringLiteral("None"));
}

// Empties the popup, keeping a leading "None"; returns the column that was selected.
int ClearKeepingNone(QComboBox* popup)
{
    const int selected = PopupColumn(popup);
    const bool none = LeadingNone(popup);
    popup->clear();
    if (none) popup->addItem(QStringLiteral("None"), 0);
    return selected;
}

// Selects the item of that column again: positions move when a column changes kind.
void Reselect(QComboBox* popup, int column)
{
    if (column < 1) return;
    for (int k = 0; k < popup->count(); ++k)
        if (PopupColumn(popup, k) == column) popup->setCurrentIndex(k);
}

} // namespace

void DataWindow::AddContinuousMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(model_.ContinuousVariable); ++i)
        if (Flag(model_.TreatAsContinuous, i))
            AddVariableItem(popup, model_.ContinuousVariable[At(i)], i, model_.ColumnOfNumeric(i));
    SelectDefault(popup, UBound(model_.Variable));
}

void DataWindow::AddNonIndexMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(model_.CategoricalVariable); ++i)
        if (Flag(model_.TreatAsCategorical, i) && !model_.IndexVariable(i))
            AddVariableItem(popup, model_.CategoricalVariable[At(i)], i, model_.ColumnOfCategorical(i));
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataWindow::AddVariableMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(model_.Variable); ++i) AddShownItem(popup, model_.Variable[At(i)], i);
    SelectDefault(popup, UBound(model_.Variable));
}

void DataWindow::AddBinaryMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(model_.CategoricalVariable); ++i)
        if (Flag(model_.TreatAsCategorical, i) && i <= UBound(model_.Groups) && model_.Groups[At(i)] == 2)
            AddVariableItem(popup, model_.CategoricalVariable[At(i)], i, model_.ColumnOfCategorical(i));
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataWindow::UpdateContinuousMenu(QComboBox* popup) const
{
    const int selected = ClearKeepingNone(popup);
    AddContinuousMenu(popup);
    Reselect(popup, selected);
}

void DataWindow::UpdateNonIndexMenu(QComboBox* popup) const
{
    const int selected = ClearKeepingNone(popup);
    AddNonIndexMenu(popup);
    Reselect(popup, selected);
}

void DataWindow::UpdateVariableMenu(QComboBox* popup) const
{
    // Appends the variables beyond those already listed (a leading "None" not counted),
    // each under its own heading.
    int listed = popup->count();
    if (LeadingNone(popup)) --listed;
    for (int p = listed + 1; p <= UBound(model_.Variable); ++p) AddShownItem(popup, model_.Variable[At(p)], p);
}
