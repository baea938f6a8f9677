/*
 * Serves a popup's rows straight from a column of labels whose element 0 is unused, so row r reads
 * element r + 1. Replacing and removing rows change the column and the row count between the
 * model's begin and end calls, which keeps attached views in step. Shown text is made on request,
 * not stored.
 */
#include "windowkit/LevelItems.h"

#include "data/PopupPosition.h"
#include "model/CellText.h"
#include "model/LetGoBeside.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

LevelItems::~LevelItems() { LetGo(); }

void LevelItems::LetGo()
{
    SharedColumn<QString> old = std::exchange(labels_, SharedColumn<QString>());
    // The size test needs the old count, so the count is zeroed last.
    if (static_cast<std::size_t>(count_) > kTextsLetGoBeside) LetGoBeside(std::move(old));
    count_ = 0;
}

void LevelItems::Replace(SharedColumn<QString> labels, int count)
{
    if (count_ > 0) {
        beginRemoveRows(QModelIndex(), 0, count_ - 1);
        LetGo();
        endRemoveRows();
    }
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    count = std::clamp(count, 0, std::max(UBound(labels), 0));
    if (count == 0) return;
    beginInsertRows(QModelIndex(), 0, count - 1);
    labels_ = std::move(labels);
    count_ = count;
    endInsertRows();
}

int LevelItems::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant LevelItems::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count_) return {};
    const QString& label = labels_[static_cast<std::size_t>(index.row()) + 1];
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
    // Subtracting avoids overflow in row + count: with 5 rows, row 3 allows a count of 2 but not
    // 3.
    if (parent.isValid() || row < 0 || count < 1 || row > count_ - count) return false;
    beginRemoveRows(parent, row, row + count - 1);
    if (count == count_) {
        LetGo();
    } else {
        // The rows kept, in a list of this popup's own: the shared one stays as it is.
        std::vector<QString> kept(labels_.begin(), labels_.begin() + 1 + row);
        // Skips the removed elements: removing 2 of 5 rows from row 1 keeps elements 0, 1, 4 and
        // 5.
        kept.insert(kept.end(), labels_.begin() + 1 + row + count, labels_.begin() + 1 + count_);
        labels_ = SharedColumn<QString>(std::move(kept));
        count_ -= count;
    }
    endRemoveRows();
    return true;
}
