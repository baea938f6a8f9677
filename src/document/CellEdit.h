#pragma once
// A cell typed into a document's sheet as its history keeps it: the row and column, the text
// the cell held and the text typed, and, where the typing moved them (a label kept inside the
// slice no longer occurring), the slice's conditions before. Typing classifies nothing: the
// column's kind, types and order chosen stay, and its levels are counted again from its
// cells. Carried out by its own Apply the first time and at every Redo alike.
#include "document/DataDocument.h"
#include "document/UndoSide.h"

#include <QString>

#include <cstdint>

class DocumentView;

class CellEdit final : public DataEdit {
public:
    // The cell (row and column from 0) of the document shown in view takes text, recorded
    // as "Typing" (or the name given with NameNextEdit); nothing when it holds that text.
    static void Type(DataDocument& doc, DocumentView& view, int row, int column, const QString& text);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return true; }

private:
    CellEdit(DataDocument& doc, DocumentView& view, QString name, int row, int column, QString before, QString after);

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    int row_;
    int column_;
    QString before_;
    QString after_;
    UndoSide undo_;
};
