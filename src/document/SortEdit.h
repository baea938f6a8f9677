#pragma once
// A sort of a document's rows as its history keeps it: the row order alone, four bytes a
// row. Done, undone and done again the same way (DataDocument::SortRows, beside the view
// where it is long): each column's cells and each array the model keeps by observation move
// to the new order (their codes and numbers, never a text), and nothing is classified anew,
// so the types, the slice and the colouring stay as they were (a sort changes no value).
// The levels are counted again: levels of equal counts stand in the order the rows give
// them, so Undo gives back the order they had.
#include "document/DataDocument.h"

#include <QString>

#include <functional>
#include <vector>

class DocumentView;

class SortEdit final : public DataEdit {
public:
    // Sorts the document shown in view by sheet column (from 0), descending or not, and
    // records the sort in its history once it lands; made then hears the edit recorded. A
    // sort cancelled before it lands records nothing.
    static void Sort(DataDocument& doc, DocumentView& view, int column, bool descending,
                     std::function<void(const DataEdit&)> made = {});

    QString Name() const override { return name_; }
    // Forward, new row i holds the row that was rows[i]; undone, every row goes back.
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return true; }

private:
    SortEdit(DataDocument& doc, DocumentView& view, std::vector<int> rows, QString name);
    // The rows have moved: the view shows them.
    void Show();

    DataDocument& doc_;
    DocumentView& view_;
    std::vector<int> rows_;
    QString name_;
};
