#pragma once
// Edit > Types as a document's history keeps it: the columns whose type the user changed,
// each with the type chosen, and what Undo puts back (UndoSide: the two type flags of those
// columns before, and the slice's conditions where a condition had to leave a variable no
// longer categorical). Carried out by its own Apply the first time and at every Redo alike.
#include "document/DataDocument.h"
#include "document/UndoSide.h"

#include <QString>

#include <cstdint>
#include <vector>

class DocumentView;

class TypesEdit final : public DataEdit {
public:
    // A column (from 1) and whether it is to be treated as categorical, else as numeric.
    struct Type {
        int Column = 0;
        bool Categorical = false;
    };
    // The document shown in view treats each column as given, recorded as "Types" (or the
    // name given with NameNextEdit); nothing when no column changes type.
    static void Treat(DataDocument& doc, DocumentView& view, std::vector<Type> types);
    // True when column c (from 1) is not treated as the type given now.
    static bool Changes(const DataDocument& doc, const Type& type);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return true; }

private:
    TypesEdit(DataDocument& doc, DocumentView& view, QString name, std::vector<Type> types);

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    std::vector<Type> types_;
    UndoSide undo_;
};
