#pragma once
// The items of a level popup as a list model over the levels' labels: an item is made only
// when the popup asks for it, so a variable of half a million levels fills its popup without
// half a million items (a standard item each took two seconds for two popups). Each item
// shows its label as a list's cell does and keeps the whole label (kPopupWholeTextRole)
// when it shows only its beginning, as the popups' other items do. Read-only but for
// removal, so that a popup's clear() still empties it.
#include <QAbstractListModel>
#include <QStringList>

class LevelItems final : public QAbstractListModel {
public:
    LevelItems(QStringList labels, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    QStringList labels_;
};
