#include "data/PopupColumns.h"

#include "document/ColumnMove.h"
#include "data/PopupPosition.h"
#include "model/DataModel.h"
#include "model/QtText.h"
#include "numerics/Arrays.h"

#include <QSignalBlocker>

#include <map>
#include <optional>

namespace {

// The place of column c in the list of the kind given, as the model now classifies it.
int PlaceOf(const DataModel& model, PopupKind kind, int c)
{
    switch (kind) {
    case PopupKind::Variable: return c;
    case PopupKind::Categorical: return model.CategoricalOfColumn(c);
    case PopupKind::Numeric: return model.NumericOfColumn(c);
    }
    return 0;
}

// The list a popup was filled from; none for a popup FillVariablePopup did not fill.
std::optional<VariableLists::Kind> ListOf(const QComboBox& popup)
{
    bool ok = false;
    const int list = popup.property(kPopupListProperty).toInt(&ok);
    if (!ok || list < static_cast<int>(VariableLists::Kind::Continuous) || list > static_cast<int>(VariableLists::kLastKind))
        return std::nullopt;
    return static_cast<VariableLists::Kind>(list);
}

PopupKind ItemKind(VariableLists::Kind list)
{
    switch (list) {
    case VariableLists::Kind::Continuous: return PopupKind::Numeric;
    case VariableLists::Kind::NonIndex:
    case VariableLists::Kind::Binary:
    case VariableLists::Kind::Categorical: return PopupKind::Categorical;
    case VariableLists::Kind::All: return PopupKind::Variable;
    }
    return PopupKind::Variable;
}

bool NamesVariable(const QComboBox& popup, int i) { return popup.itemData(i, kPopupKindRole).isValid(); }

// Item i as it stands, to be put back in a popup filled again.
struct KeptItem {
    QString Text;
    std::map<int, QVariant> Data;
};
KeptItem Keep(const QComboBox& popup, int i)
{
    KeptItem kept{popup.itemText(i), {}};
    for (int role : {static_cast<int>(Qt::UserRole), kPopupColumnRole, kPopupWholeTextRole, kPopupKindRole, kPopupGoneRole})
        kept.Data.emplace(role, popup.itemData(i, role));
    return kept;
}
void PutBack(QComboBox& popup, const KeptItem& kept)
{
    popup.addItem(kept.Text);
    for (const auto& [role, value] : kept.Data)
        if (value.isValid()) popup.setItemData(popup.count() - 1, value, role);
}

// What the current item names, to tell whether a refill changed the choice.
struct Choice {
    int Item = -1;
    int Column = 0;
    bool Named = false;
    bool operator==(const Choice&) const = default;
};
Choice ChoiceOf(const QComboBox& popup)
{
    const int i = popup.currentIndex();
    if (i < 0) return {};
    if (!NamesVariable(popup, i)) return {i, 0, false};
    return {-1, PopupColumn(&popup, i), true};
}

} // namespace

void FillVariablePopup(QComboBox& popup, const DataModel& model, VariableLists::Kind list)
{
    popup.setProperty(kPopupListProperty, static_cast<int>(list));
    for (const ListedVariable& variable : VariableLists::Of(model, list))
        AddVariableItem(&popup, variable.Name, variable.Position, variable.Column, ItemKind(list));
    if (const int first = FirstChoice(popup, model); first >= 0) popup.setCurrentIndex(first);
}

int FirstChoice(const QComboBox& popup, const DataModel& model)
{
    if (popup.count() == 0) return -1;
    // A popup led by an item of its own ("None") starts on it.
    if (!NamesVariable(popup, 0)) return 0;
    for (int i = 0; i < popup.count(); ++i) {
        if (PopupGone(&popup, i) || VariableLists::RowNames(model, PopupColumn(&popup, i))) continue;
        if (i == 0 && popup.count() > 1 && Text::Equals(popup.itemText(0), QStringLiteral("Observation"))) continue;
        return i;
    }
    return 0;
}

bool FollowLists(QComboBox& popup, const DataModel& model)
{
    const std::optional<VariableLists::Kind> list = ListOf(popup);
    if (!list) return false;
    const Choice before = ChoiceOf(popup);
    const int current = popup.currentIndex();
    // A chosen item whose column went stays as it is, so that the window says so until
    // another is chosen or an Undo brings it back.
    std::optional<KeptItem> kept;
    if (before.Named && PopupGone(&popup, current)) kept = Keep(popup, current);
    for (int i = popup.count() - 1; i >= 0; --i)
        if (NamesVariable(popup, i)) popup.removeItem(i);
    const int lead = popup.count();
    const PopupKind kind = ItemKind(*list);
    for (const ListedVariable& variable : VariableLists::Of(model, *list))
        AddVariableItem(&popup, variable.Name, variable.Position, variable.Column, kind);

    int chosen = -1;
    if (before.Named) {
        for (int i = lead; i < popup.count() && !kept; ++i)
            if (PopupColumn(&popup, i) == before.Column) chosen = i;
        if (chosen < 0 && !kept && before.Column >= 1 && before.Column <= UBound(model.Variable())) {
            // Its column is here, of another kind now: chosen still, naming no place, so that
            // the window says so (PopupNotice) until another is chosen or a Types change or
            // its Undo makes it of this kind again.
            AddVariableItem(&popup, model.Variable()[Arrays::At(before.Column)], 0, before.Column, kind);
            chosen = popup.count() - 1;
        }
        if (kept) {
            PutBack(popup, *kept);
            chosen = popup.count() - 1;
        }
    } else if (before.Item >= 0 && before.Item < lead) {
        chosen = before.Item;
    }
    if (chosen < 0) chosen = FirstChoice(popup, model);
    popup.setCurrentIndex(chosen);
    return !(ChoiceOf(popup) == before);
}

QString PopupNotice(const QComboBox& popup)
{
    const std::optional<VariableLists::Kind> list = ListOf(popup);
    if (!list) return {};
    if (PopupGone(&popup)) return QStringLiteral("%1 is not in the data now.").arg(PopupText(&popup));
    if (!PopupOutOfKind(&popup)) return {};
    return QStringLiteral("%1 is not a %2 variable now.")
        .arg(PopupText(&popup), *list == VariableLists::Kind::Continuous ? QStringLiteral("numeric") : QStringLiteral("categorical"));
}

void FollowColumns(QComboBox& popup, const DataModel& model, const ColumnMove& move)
{
    // Only the item data change: no choice is made.
    const QSignalBlocker quiet(&popup);
    for (int i = 0; i < popup.count(); ++i) {
        bool known = false;
        const int kind = popup.itemData(i, kPopupKindRole).toInt(&known);
        if (!known || kind < static_cast<int>(PopupKind::Variable) || kind > static_cast<int>(PopupKind::Numeric)) continue;
        const int column = PopupColumn(&popup, i);
        int now = 0;
        if (const QVariant gone = popup.itemData(i, kPopupGoneRole); gone.isValid()) {
            // Waiting for the Undo of the change that took its column away.
            if (!move.Restores || gone.toULongLong() != move.Change) continue;
            popup.setItemData(i, QVariant(), kPopupGoneRole);
            now = column;
        } else {
            now = move.Of(column);
            if (now == 0) {
                popup.setItemData(i, QVariant::fromValue<qulonglong>(move.Change), kPopupGoneRole);
                popup.setItemData(i, 0);
                continue;
            }
        }
        popup.setItemData(i, now, kPopupColumnRole);
        popup.setItemData(i, PlaceOf(model, static_cast<PopupKind>(kind), now));
    }
}
