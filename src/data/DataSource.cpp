// What every data source gives alike: the confidence level's two forms, and the popup menus
// that offer the variables (which variables, by kind, the document lists: VariableLists; the
// lookups by name are the model's). Each popup item keeps the position of its variable as
// its item data (data/PopupPosition.h).
#include "data/DataSource.h"
#include "data/PopupPosition.h"
#include "document/VariableLists.h"
#include "model/QtText.h"

#include "numerics/Arrays.h"

#include <QComboBox>

namespace {

// One item a variable, keeping its position and its column.
void AddItems(QComboBox* popup, const std::vector<ListedVariable>& variables)
{
    for (const ListedVariable& variable : variables) AddVariableItem(popup, variable.Name, variable.Position, variable.Column);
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

void DataSource::AddContinuousMenu(QComboBox* popup) const
{
    AddItems(popup, VariableLists::Continuous(Model()));
    SelectDefault(popup, UBound(Model().Variable));
}

void DataSource::AddNonIndexMenu(QComboBox* popup) const
{
    AddItems(popup, VariableLists::NonIndex(Model()));
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataSource::AddVariableMenu(QComboBox* popup) const
{
    for (const ListedVariable& variable : VariableLists::All(Model())) AddShownItem(popup, variable.Name, variable.Position);
    SelectDefault(popup, UBound(Model().Variable));
}

void DataSource::AddBinaryMenu(QComboBox* popup) const
{
    AddItems(popup, VariableLists::Binary(Model()));
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataSource::UpdateContinuousMenu(QComboBox* popup) const
{
    const int selected = ClearKeepingNone(popup);
    AddContinuousMenu(popup);
    Reselect(popup, selected);
}

void DataSource::UpdateVariableMenu(QComboBox* popup) const
{
    // Appends the variables beyond those already listed (a leading "None" not counted),
    // each under its own heading.
    int listed = popup->count();
    if (LeadingNone(popup)) --listed;
    for (const ListedVariable& variable : VariableLists::All(Model(), listed + 1))
        AddShownItem(popup, variable.Name, variable.Position);
}

double DataSource::ConfidenceAlpha() const
{
    // 1 - v/100 in that order, so that 95 gives the double of 1 - 0.95, not the double
    // nearest 0.05.
    return 1.0 - static_cast<double>(ConfidencePercent()) / 100.0;
}

QString DataSource::ConfidencePercentage() const { return QString::number(ConfidencePercent()) + u'%'; }
