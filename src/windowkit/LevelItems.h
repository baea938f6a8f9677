#pragma once
// The items of a level popup (LevelPopup): one row per level label, shown as a list's cell
// shows it (CellText::Shown), the whole label under kPopupWholeTextRole when it is shortened.
// A popup of Qt's own item model makes an item object and its role data for every level:
// half a million levels took over a second a popup. These rows are the model's labels
// themselves, shared with it and replaced at once; only the rows the popup's view draws are
// ever turned into text.
#include "model/SharedColumn.h"

#include <QAbstractListModel>
#include <QString>

class LevelItems final : public QAbstractListModel {
public:
    explicit LevelItems(QObject* parent) : QAbstractListModel(parent) {}
    ~LevelItems() override;

    // The labels listed, from 1 (element 0 ignored): rows 0 .. Count() - 1 are 1 .. Count().
    const SharedColumn<QString>& Labels() const { return labels_; }
    int Count() const { return count_; }
    // Replaces every row by labels 1 .. count (no more than labels has): all removed, then
    // the new ones inserted at once, as a popup's clear and one insertion of many items would.
    void Replace(SharedColumn<QString> labels, int count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // QComboBox::clear and removeItem remove rows through this.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    // Lets go of the labels listed; a long list on Qt's pool, should this be its last holder.
    void LetGo();

    SharedColumn<QString> labels_;
    int count_ = 0;
};
