#pragma once
// A change of a document's slice or of its colouring as the history keeps it: the slice's
// conditions and the colouring variable before and after, nothing of the cells, the levels
// (counted again from the cells and the slice) or of any window. Apply carries the change
// out, the first time and at every Redo alike, or undoes it; the document's view then shows
// it (the slice windows follow the conditions).
#include "document/DataDocument.h"
#include "document/SliceCondition.h"

#include <QString>

#include <memory>
#include <vector>

class SliceColourEdit final : public DataEdit {
public:
    // One side of the change.
    struct Side {
        std::vector<SliceCondition> Slice;
        int Colour = 0;
        bool operator==(const Side&) const = default;
    };
    // The change from the document as it is now to after, under that name; null when after
    // is the document as it is. Nothing is carried out yet (DataDocument::Carry does it).
    static std::shared_ptr<SliceColourEdit> Of(DataDocument& doc, QString name, Side after);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    // Neither the slice nor the colouring is written to the file.
    bool ChangesFile() const override { return false; }

private:
    SliceColourEdit(DataDocument& doc, QString name, Side before, Side after);
    DataDocument& doc_;
    QString name_;
    Side before_;
    Side after_;
};
