#pragma once
// Edit > Order as a document's history keeps it: a column and the order of its levels the
// user chose, by label, and what Undo puts back (UndoSide: the order chosen before, none
// where none was). Done, undone and done again the same way: the order chosen is set and
// the column's levels counted again from its cells and the slice, which puts them in it.
// Carried out by its own Apply the first time and at every Redo alike.
#include "document/DataDocument.h"
#include "document/UndoSide.h"

#include <QString>

#include <cstdint>
#include <vector>

class DocumentView;

class OrderEdit final : public DataEdit {
public:
    // Level k of categorical variable v becomes level newLevel(k), and level k is named
    // labels(k) (both from index 1): the levels of the document shown in view take that
    // order as the user's choice, recorded as "Order" (or the name given with NameNextEdit);
    // nothing when it is the order chosen already.
    static void Reorder(DataDocument& doc, DocumentView& view, int v, const std::vector<int>& newLevel,
                        const std::vector<QString>& labels);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return true; }

private:
    OrderEdit(DataDocument& doc, DocumentView& view, QString name, int column, std::vector<QString> order);

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    int column_;
    std::vector<QString> order_;
    UndoSide undo_;
};
