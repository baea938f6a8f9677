#pragma once
// The items of a level popup (LevelPopup): one row per level label, shown as a list's cell
// shows it (CellText::Shown), the whole label under kPopupWholeTextRole when it is shortened.
// A popup of Qt's own item model makes an item object and its role data for every level:
// half a million levels took over a second a popup. These rows are the labels themselves,
// replaced at once; only the rows the popup's view draws are ever turned into text.
#include <QAbstractListModel>
#include <QStringList>

class LevelItems final : public QAbstractListModel {
public:
    explicit LevelItems(QObject* parent) : QAbstractListModel(parent) {}

    const QStringList& Labels() const { return labels_; }
    // Replaces every row: all removed, then the new ones inserted at once, as a popup's
    // clear and one insertion of many items would.
    void Replace(QStringList labels);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // QComboBox::clear and removeItem remove rows through this.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    QStringList labels_;
};
