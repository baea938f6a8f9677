#include "windowkit/LevelItems.h"

#include "data/PopupPosition.h"
#include "model/CellText.h"

void LevelItems::Replace(QStringList labels)
{
    if (!labels_.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(labels_.size()) - 1);
        labels_.clear();
        endRemoveRows();
    }
    if (labels.isEmpty()) return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(labels.size()) - 1);
    labels_ = std::move(labels);
    endInsertRows();
}

int LevelItems::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(labels_.size());
}

QVariant LevelItems::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= labels_.size()) return {};
    const QString& label = labels_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return CellText::Shown(label);
    case kPopupWholeTextRole: return CellText::Shortened(label) ? QVariant(label) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags LevelItems::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool LevelItems::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row > labels_.size() - count) return false;
    beginRemoveRows(parent, row, row + count - 1);
    labels_.remove(row, count);
    endRemoveRows();
    return true;
}
