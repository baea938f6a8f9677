#pragma once
// The rows of a per-level list (the order sheet's levels, the slice window's values) as a
// model for a QListView: one text per row, made into a cell only when the view reads it, so
// a variable of a million levels lists at once. Each row keeps the number its text had when
// the list was set (from 1), which a move carries along; a checkable list keeps a tick per
// number.
#include <QAbstractListModel>
#include <QString>

#include <vector>

class QListView;

class LevelList final : public QAbstractListModel {
public:
    enum class Kind {
        Movable,   // rows dragged into a new order
        Checkable, // a tick box per row
    };
    LevelList(Kind kind, QObject* parent);

    // The texts, from index 1, become rows 0 .. n - 1 numbered 1 .. n, none ticked.
    void SetTexts(std::vector<QString> texts);
    // The number of rows.
    int Count() const { return static_cast<int>(order_.size()); }
    // The number and the text of the row (from 0).
    int Number(int row) const;
    const QString& Text(int row) const;
    // Whether the text numbered `number` is ticked; false for no such number.
    bool Ticked(int number) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    // A drop moves the dragged rows (QListView moves them through this).
    bool moveRows(const QModelIndex& source, int row, int count, const QModelIndex& destination, int child) override;

    // The texts the model has handed to views since it was made: what tests count to see that
    // a list reads only the rows it shows.
    long long TextsRead() const { return textsRead_; }

private:
    Kind kind_;
    std::vector<QString> texts_{QString()}; // by number, from 1
    std::vector<int> order_;                // the number in each row, from row 0
    std::vector<char> ticked_{0};           // by number, from 1
    mutable long long textsRead_ = 0;
};

// A list view over the list, in the window's small font: rows of one height (so the view
// never measures every row), one selected at a time, dragged within itself when the list
// is movable.
QListView* MakeLevelView(LevelList& list, QWidget* parent);
// The width of the list's widest text as the view draws it, measured on the few longest
// texts by character count: the room the view needs beside its frame.
int WidestLevelText(const LevelList& list, const QListView& view);
