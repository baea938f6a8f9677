#pragma once
// Columns inserted into or deleted from a document's sheet, as its history keeps them: each
// column's place and, for columns deleted, the column itself (its heading, cells and style),
// with the choices every such change keeps (ShapeEdit), which move with their columns. Done,
// undone and done again the same way: the columns go in or out, the side of the change is put
// back, and every window that holds a column follows it (ColumnMove).
#include "document/ShapeEdit.h"
#include "model/CellColumn.h"

#include <QString>

#include <vector>

struct ColumnMove;

class ColumnsEdit final : public ShapeEdit {
public:
    // Inserts an empty column before column at (from 0; the sheet's column count appends it)
    // of the document shown in view, named as a blank heading is (BlankHeadings), and records
    // it in its history ("Insert Column X3").
    static void Insert(DataDocument& doc, DocumentView& view, int at);
    // Appends columns holding those cells at the right end, named as blank headings are, and
    // records it as one change; their kinds are judged by their cells.
    static void Append(DataDocument& doc, DocumentView& view, std::vector<CellColumn> cells);
    // Deletes the columns given (from 0, in any order; repeated columns and columns outside
    // the sheet count for nothing), and records it ("Delete Column height", "Delete 2
    // Columns"); nothing when none is left to delete.
    static void Delete(DataDocument& doc, DocumentView& view, std::vector<int> columns);

    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    // Where each column of the sheet goes when the edit is done (forward) or undone: what a
    // view that keeps something by column (a heading's sort arrow) follows.
    ColumnMove Moves(bool forward) const;

private:
    // A column of the wider side: its place (from 0) and what it holds.
    struct Column {
        int At = 0;
        QString Heading;
        CellColumn Cells;
        bool Editable = true;
        bool LeftOut = false;
    };
    ColumnsEdit(DataDocument& doc, DocumentView& view, QString name, bool inserts, std::vector<Column> columns);
    bool inserts_;
    // Ascending by place.
    std::vector<Column> columns_;
    // The column count of the wider side: the sheet's with the edit's columns in it.
    int wide_;
    // Each column's place on the other side when the edit is done (forward) or undone.
    ColumnMove Move(bool forward) const;
    // The side given with every choice moved with its column.
    Side Moved(const Side& side, const ColumnMove& move) const;
};
