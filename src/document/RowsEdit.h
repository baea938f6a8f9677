#pragma once
// Rows inserted into or deleted from a document's sheet, as its history keeps them: the rows'
// places and, for rows deleted, their cells as written (the texts of those rows alone), with
// the choices every such change keeps (ShapeEdit). Done, undone and done again the same way:
// the rows go in or out of every column at once, then the side of the change is put back.
#include "document/ShapeEdit.h"

#include <vector>

class RowsEdit final : public ShapeEdit {
public:
    // Inserts count empty rows before row at (from 0; the sheet's row count appends them) of
    // the document shown in view, and records it in its history, named by the row numbers
    // the sheet shows ("Insert Row 5", "Insert 3 Rows").
    static void Insert(DataDocument& doc, DocumentView& view, int at, int count);
    // Deletes the rows given (from 0, in any order; repeated rows and rows outside the sheet
    // count for nothing), and records it ("Delete Row 7", "Delete 3 Rows"); nothing when none
    // is left to delete.
    static void Delete(DataDocument& doc, DocumentView& view, std::vector<int> rows);

    void Apply(bool forward) override;
    std::int64_t Bytes() const override;

private:
    RowsEdit(DataDocument& doc, DocumentView& view, QString name, bool inserts, std::vector<int> rows);
    // Sheet rows present on the longer side: cells empty when inserted, else as deleted.
    bool inserts_;
    std::vector<int> rows_;
    // The deleted rows' cells, by sheet column and then in the order of rows_.
    std::vector<std::vector<QString>> cells_;
};
