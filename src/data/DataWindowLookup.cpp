// The popup menus that offer the variables (the lookups by name are the model's).
#include "data/DataWindow.h"

#include "numerics/Arrays.h"

#include <QComboBox>

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool Flag(const std::vector<bool>& flags, int i)
{
    return i >= 1 && i <= UBound(flags) && flags[At(i)];
}

// Item 0, or item 1 when item 0 reads "Observation" and there is another variable.
void SelectDefault(QComboBox* popup, int variables)
{
    if (popup->count() == 0) return;
    if (popup->itemText(0) == QStringLiteral("Observation") && variables > 1 && popup->count() > 1)
        popup->setCurrentIndex(1);
    else
        popup->setCurrentIndex(0);
}

// Empties the popup, keeping a leading "None"; returns the text that was selected.
QString ClearKeepingNone(QComboBox* popup)
{
    const QString selected = popup->currentText();
    const bool none = popup->count() > 0 && popup->itemText(0) == QStringLiteral("None");
    popup->clear();
    if (none) popup->addItem(QStringLiteral("None"));
    return selected;
}

void Reselect(QComboBox* popup, const QString& text)
{
    for (int k = 0; k < popup->count(); ++k)
        if (Text::Equals(popup->itemText(k), text)) popup->setCurrentIndex(k);
}

} // namespace

void DataWindow::AddContinuousMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(ContinuousVariable); ++i)
        if (Flag(TreatAsContinuous, i)) popup->addItem(ContinuousVariable[At(i)]);
    SelectDefault(popup, UBound(Variable));
}

void DataWindow::AddNonIndexMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(CategoricalVariable); ++i)
        if (Flag(TreatAsCategorical, i) && !IndexVariable(i)) popup->addItem(CategoricalVariable[At(i)]);
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataWindow::AddVariableMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(Variable); ++i) popup->addItem(Variable[At(i)]);
    SelectDefault(popup, UBound(Variable));
}

void DataWindow::AddBinaryMenu(QComboBox* popup) const
{
    for (int i = 1; i <= UBound(CategoricalVariable); ++i)
        if (Flag(TreatAsCategorical, i) && i <= UBound(Groups) && Groups[At(i)] == 2)
            popup->addItem(CategoricalVariable[At(i)]);
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataWindow::UpdateContinuousMenu(QComboBox* popup) const
{
    const QString selected = ClearKeepingNone(popup);
    AddContinuousMenu(popup);
    Reselect(popup, selected);
}

void DataWindow::UpdateNonIndexMenu(QComboBox* popup) const
{
    const QString selected = ClearKeepingNone(popup);
    AddNonIndexMenu(popup);
    Reselect(popup, selected);
}

void DataWindow::UpdateVariableMenu(QComboBox* popup) const
{
    // Appends the variables beyond those already listed (a leading "None" not counted),
    // each under its own heading.
    int listed = popup->count();
    if (listed > 0 && popup->itemText(0) == QStringLiteral("None")) --listed;
    for (int p = listed + 1; p <= UBound(Variable); ++p) popup->addItem(Variable[At(p)]);
}
