#pragma once
// A named change of a data window's document as its history keeps it: what the change needs
// to be undone and done again, not a copy of the table (a sort is a SortEdit). A typed cell
// keeps its two texts; a column writer the columns it replaced and those it wrote or
// added; every change the user's choices that classifying the cells anew would not keep
// (each column's type and the order of its levels, the colouring) and, where the change
// moved them (a variable no longer categorical, a label gone), the slice's conditions;
// nothing of any window. The document opens the record before the change writes anything and completes it after;
// Apply then undoes or redoes it on the document and its view, so that every open window
// follows as it follows the change itself.
#include "document/DataDocument.h"
#include "document/DocumentView.h"
#include "model/CellColumn.h"

#include <QString>

#include <vector>

class SheetEdit final : public DataEdit {
public:
    // Opened on the document and its view as they are now: the choices of every column, or
    // of column (from 1) alone when column > 0.
    SheetEdit(DataDocument& doc, DocumentView& view, int column);

    // A typed cell (row and column from 0) and its texts before and after.
    void SetCell(int row, int column, const QString& before, const QString& after);
    // Sheet column c (from 0) is about to be written: its cells as they are now are kept
    // (once), unless the column is new.
    void Touch(int c);
    // Completes the record with the document as it is now; false when nothing changed.
    bool Finish(const QString& name);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override;

private:
    // A column's type and the order the user chose for its levels (from index 1). The
    // levels themselves are counted again from the cells, never kept.
    struct ColumnChoice {
        int Column = 0;
        bool Categorical = false;
        bool Continuous = false;
        std::vector<QString> Chosen;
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
        std::vector<DataModel::ColumnKind> Kinds; // by column from 1, where the change classifies
        std::vector<ColumnCells> Written;
        QString Cell;
        std::vector<SliceCondition> Slice;
    };

    DataDocument& doc_;
    DocumentView& view_;
    int only_ = 0;
    QString name_;
    State before_;
    State after_;
    int row_ = -1;
    int column_ = -1;
    std::vector<int> touched_;
    // True when the change moved the slice's conditions.
    bool slicesChanged_ = false;

    Choices ChoicesNow() const;
    ColumnCells CellsOf(int c) const;
    bool ColumnsChanged() const;
    // Lets go of the choices of the columns that are the same on both sides.
    void KeepOnlyChangedColumns();
    // True when a condition of the slice is on column (from 1).
    bool SliceLists(int column) const;
    // After the cells of one side are in place: the model classified anew from them, with
    // the side's kinds, when classify; that side's types and chosen orders put back; its
    // slice's conditions when the change moved them; the levels counted again (with the whole
    // slice when it may have changed, else those of the side's columns); and its colouring.
    void Follow(const State& to, bool classify, bool slice);
    // Puts the types and the orders chosen back over the model as the cells now give it.
    void RestoreTypes(const Choices& chosen);
};
