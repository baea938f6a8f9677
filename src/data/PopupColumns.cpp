#include "data/PopupColumns.h"

#include "document/ColumnMove.h"
#include "data/PopupPosition.h"
#include "model/DataModel.h"

#include <QSignalBlocker>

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

} // namespace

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
