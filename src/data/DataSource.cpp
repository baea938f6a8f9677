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

#include <map>
#include <optional>

using Arrays::At;

namespace {

// One item a variable, keeping its position, its column and the kind of list it is in.
void AddItems(QComboBox* popup, const std::vector<ListedVariable>& variables, PopupKind kind)
{
    for (const ListedVariable& variable : variables)
        AddVariableItem(popup, variable.Name, variable.Position, variable.Column, kind);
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

// Item i as it stands, to be put back in a popup filled again.
struct KeptItem {
    QString Text;
    std::map<int, QVariant> Data;
};
KeptItem Keep(const QComboBox* popup, int i)
{
    KeptItem kept{popup->itemText(i), {}};
    for (int role : {static_cast<int>(Qt::UserRole), kPopupColumnRole, kPopupWholeTextRole, kPopupKindRole, kPopupGoneRole})
        kept.Data.emplace(role, popup->itemData(i, role));
    return kept;
}
void PutBack(QComboBox* popup, const KeptItem& kept)
{
    popup->addItem(kept.Text);
    for (const auto& [role, value] : kept.Data)
        if (value.isValid()) popup->setItemData(popup->count() - 1, value, role);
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
    AddItems(popup, VariableLists::Continuous(Model()), PopupKind::Numeric);
    SelectDefault(popup, UBound(Model().Variable()));
}

void DataSource::AddNonIndexMenu(QComboBox* popup) const
{
    AddItems(popup, VariableLists::NonIndex(Model()), PopupKind::Categorical);
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataSource::AddVariableMenu(QComboBox* popup) const
{
    AddItems(popup, VariableLists::All(Model()), PopupKind::Variable);
    SelectDefault(popup, UBound(Model().Variable()));
}

void DataSource::AddBinaryMenu(QComboBox* popup) const
{
    AddItems(popup, VariableLists::Binary(Model()), PopupKind::Categorical);
    if (popup->count() > 0) popup->setCurrentIndex(0);
}

void DataSource::UpdateContinuousMenu(QComboBox* popup) const
{
    // A variable whose column was deleted stays chosen, so that the window says so, until
    // the user chooses another or an Undo brings it back.
    std::optional<KeptItem> gone;
    if (PopupGone(popup)) gone = Keep(popup, popup->currentIndex());
    const int selected = ClearKeepingNone(popup);
    AddContinuousMenu(popup);
    if (gone) {
        PutBack(popup, *gone);
        popup->setCurrentIndex(popup->count() - 1);
        return;
    }
    Reselect(popup, selected);
}

void DataSource::UpdateVariableMenu(QComboBox* popup) const
{
    const DataModel& model = Model();
    // Adds every variable not listed yet (a column appended, or inserted among them), each
    // under its own heading and in column order; the items listed keep their places, and
    // the current item stays current.
    std::vector<char> listed(At(UBound(model.Variable())) + 1, 0);
    for (int i = 0; i < popup->count(); ++i)
        if (const int c = PopupPosition(popup, i); c >= 1 && c <= UBound(model.Variable()) && !PopupGone(popup, i))
            listed[At(c)] = 1;
    for (int p = 1; p <= UBound(model.Variable()); ++p) {
        if (listed[At(p)]) continue;
        // Before the first item of a later column.
        int at = popup->count();
        for (int i = 0; i < popup->count(); ++i)
            if (PopupPosition(popup, i) > p && !PopupGone(popup, i)) {
                at = i;
                break;
            }
        popup->insertItem(at, CellText::Shown(model.Variable()[At(p)]), p);
        if (CellText::Shortened(model.Variable()[At(p)])) popup->setItemData(at, model.Variable()[At(p)], kPopupWholeTextRole);
        popup->setItemData(at, p, kPopupColumnRole);
        popup->setItemData(at, static_cast<int>(PopupKind::Variable), kPopupKindRole);
    }
}

double DataSource::ConfidenceAlpha() const
{
    // 1 - v/100 in that order, so that 95 gives the double of 1 - 0.95, not the double
    // nearest 0.05.
    return 1.0 - static_cast<double>(ConfidencePercent()) / 100.0;
}

QString DataSource::ConfidencePercentage() const { return QString::number(ConfidencePercent()) + u'%'; }
