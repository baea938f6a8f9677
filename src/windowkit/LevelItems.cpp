#include "windowkit/LevelItems.h"

#include "data/PopupPosition.h"
#include "model/CellText.h"

LevelItems::LevelItems(QStringList labels, QObject* parent) : QAbstractListModel(parent), labels_(std::move(labels)) {}

int LevelItems::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(labels_.size()); }

QVariant LevelItems::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= labels_.size()) return {};
    const QString& label = labels_.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return CellText::Shown(label);
    if (role == kPopupWholeTextRole && CellText::Shortened(label)) return label;
    return {};
}

Qt::ItemFlags LevelItems::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool LevelItems::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row > labels_.size() - count) return false;
    beginRemoveRows(parent, row, row + count - 1);
    labels_.remove(row, count);
    endRemoveRows();
    return true;
}
