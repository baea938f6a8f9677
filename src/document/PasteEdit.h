#pragma once
// A block of cells pasted into a document's sheet as its history keeps it: the block's top
// left cell, the texts its cells held and the texts pasted, and what Undo puts back beside
// them (UndoSide: the slice's conditions where the paste moved them). Like a typed cell, a
// pasted one classifies nothing: each column keeps its kind, types and order chosen, and its
// levels are counted again, once for the block. Carried out by its own Apply the first time
// and at every Redo alike. The rows and columns a paste adds past the table are edits of
// their own (RowsEdit, ColumnsEdit), joined with this one into one step.
#include "document/DataDocument.h"
#include "document/UndoSide.h"

#include <QString>

#include <cstdint>
#include <vector>

class DocumentView;

class PasteEdit final : public DataEdit {
public:
    // The cells from (top, left) on (from 0) take the texts given: texts[c][r] goes into row
    // top + r of column left + c, and every such cell lies in the sheet. Recorded as "Paste"
    // (or the name given with NameNextEdit); nothing when every cell holds its text already,
    // unless evenUnchanged (rows or columns added for the paste wait to be joined with it).
    static void Paste(DataDocument& doc, DocumentView& view, int top, int left, std::vector<std::vector<QString>> texts,
                      bool evenUnchanged);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return true; }

private:
    PasteEdit(DataDocument& doc, DocumentView& view, QString name, int top, int left,
              std::vector<std::vector<QString>> before, std::vector<std::vector<QString>> after);

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    int top_;
    int left_;
    // By column of the block, then by row.
    std::vector<std::vector<QString>> before_;
    std::vector<std::vector<QString>> after_;
    UndoSide undo_;
};
