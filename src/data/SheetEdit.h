#pragma once
// A named change of a data window's document as its history keeps it: what the change needs
// to be undone and done again, not a copy of the table. A typed cell keeps its two texts; a
// sort its permutation; a column writer the columns it replaced and those it wrote or
// added; every change the user's choices that classifying the cells anew would not keep
// (each column's type and the order of its levels, the colouring). The window opens the
// record before the change writes anything and completes it after; Apply then undoes or
// redoes it through the window's own paths, so that every open window follows as it
// follows the change itself.
#include "data/DataDocument.h"
#include "model/CellColumn.h"

#include <QString>

#include <vector>

class DataWindow;

class SheetEdit final : public DataEdit {
public:
    // Opened on the window as it is now: the choices of every column, or of column (from 1)
    // alone when column > 0.
    SheetEdit(DataWindow& data, int column);

    // A typed cell (row and column from 0) and its texts before and after.
    void SetCell(int row, int column, const QString& before, const QString& after);
    // A sort: new row i holds the row that was row rows[i] (from 0).
    void SetRows(std::vector<int> rows);
    // Sheet column c (from 0) is about to be written: its cells as they are now are kept
    // (once), unless the column is new.
    void Touch(int c);
    // Completes the record with the window as it is now; false when nothing changed.
    bool Finish(const QString& name);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override;

private:
    // A column's type and its levels in their order (from index 1).
    struct ColumnChoice {
        int Column = 0;
        bool Categorical = false;
        bool Continuous = false;
        std::vector<QString> Levels;
        bool operator==(const ColumnChoice&) const = default;
    };
    struct Choices {
        std::vector<ColumnChoice> Columns;
        int ColourVariable = 0;
    };
    struct ColumnCells {
        int Column = 0;
        CellColumn Cells;
        QString Heading;
        bool LeftOut = false;
    };
    // One side of the change.
    struct State {
        Choices Chosen;
        int Columns = 0;
        QString Widths;
        std::vector<ColumnCells> Written;
        QString Cell;
    };

    DataWindow& data_;
    int only_ = 0;
    QString name_;
    State before_;
    State after_;
    int row_ = -1;
    int column_ = -1;
    std::vector<int> rows_;
    std::vector<int> touched_;

    Choices ChoicesNow() const;
    ColumnCells CellsOf(int c) const;
    bool ColumnsChanged() const;
    // Puts the choices back over the model as the cells now give it.
    void Restore(const Choices& chosen);
};
