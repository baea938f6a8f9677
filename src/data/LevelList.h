#pragma once
// The rows of a per-level list (the order sheet's levels, the slice window's values) as a
// model for a QListView: one text per row, made into a cell only when the view reads it, so
// a variable of a million levels lists at once. Each row keeps the number its text had when
// the list was set (from 1), which a move carries along; a checkable list keeps a tick per
// number.
#include "cells/CellRoom.h"

#include <QAbstractListModel>
#include <QFont>
#include <QString>

#include <vector>

class QListView;
class QStyle;

class LevelList final : public QAbstractListModel {
public:
    enum class Kind {
        Movable,   // rows dragged into a new order
        Checkable, // a tick box per row
    };
    // A row shows at most `shownCharacters` of its text (CellRoom::Shown); the whole text is
    // what Text gives and what the list's user reads.
    LevelList(Kind kind, QObject* parent, qsizetype shownCharacters = CellRoom::kShownCharacters);

    // Texts 1 .. count (no more than there are) become rows 0 .. count - 1 numbered 1 ..
    // count, none ticked. The texts are shared, not copied: a list of half a million levels
    // holds the model's labels.
    void SetTexts(std::shared_ptr<const std::vector<QString>> texts, int count);
    // The same, the rows holding the numbers of `order` (the first row's first), each of
    // 1 .. count once; texts 1 .. count in their own order where it is empty or not such.
    void SetTexts(std::shared_ptr<const std::vector<QString>> texts, int count, std::vector<int> order);
    bool Checkable() const { return kind_ == Kind::Checkable; }
    // The number of rows.
    int Count() const { return static_cast<int>(order_.size()); }
    // The number and the text of the row (from 0).
    int Number(int row) const;
    const QString& Text(int row) const;
    // The text as the row shows it.
    QString ShownText(int row) const { return CellRoom::Shown(Text(row), shown_); }
    // The most of a text a row shows.
    qsizetype ShownCharacters() const { return shown_; }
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
    // The room the view needs beside its frame for the widest text a row shows, found as the
    // report lists find theirs (CellRoom::Widest): a bounded number of texts measured, the
    // widest by an estimate from their characters. Kept until the texts or the view's font
    // or style change: a window lays itself out several times as it opens, and the texts
    // may be half a million.
    int WidestText(const QListView& view) const;

private:
    Kind kind_;
    qsizetype shown_;
    std::shared_ptr<const std::vector<QString>> texts_ = std::make_shared<const std::vector<QString>>(1); // by number, from 1
    std::vector<int> order_;                // the number in each row, from row 0
    std::vector<char> ticked_{0};           // by number, from 1
    mutable long long textsRead_ = 0;
    struct KeptWidest {
        QFont Font;
        const QStyle* Style = nullptr;
        int Room = -1; // -1: none kept
    };
    mutable KeptWidest widest_;
};

// A list view over the list, in the window's small font: rows of one height (so the view
// never measures every row), one selected at a time, dragged within itself when the list
// is movable.
QListView* MakeLevelView(LevelList& list, QWidget* parent);
// The width the view needs to show its widest row whole: that text's room, the frame on
// either side and the vertical scroll bar.
int LevelViewWidth(const LevelList& list, const QListView& view);
