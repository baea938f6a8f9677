#pragma once
// Edit > Counts as a document's history keeps it: the column named as the data set's counts
// (each row standing for that many alike observations), or none, and the one named before.
// Carried out by its own Apply the first time and at every Redo alike; Undo names the
// column before again. Session files keep the choice (DocumentState); a table file has no
// place for it, so Save is not asked for by it.
#include "document/DataDocument.h"

#include <QString>

#include <cstdint>

class DocumentView;

class CountsEdit final : public DataEdit {
public:
    // Why column (from 1) cannot serve as the counts of the document, in the user's words
    // ("Counts must be whole numbers of 0 or more: row 7 holds 2.5"); empty when it can, and
    // for 0 (none).
    static QString Refusal(const DataDocument& doc, int column);
    // Names column (from 1; 0 for none) the counts of the document shown in view, recorded
    // as "Counts" (or the name given with NameNextEdit). Refused with the reason (nothing
    // done), and nothing done when the column is named already; the reason or empty.
    static QString Choose(DataDocument& doc, DocumentView& view, int column);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return false; }

private:
    CountsEdit(DataDocument& doc, DocumentView& view, QString name, int before, int after);

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    int before_;
    int after_;
};
