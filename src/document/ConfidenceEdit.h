#pragma once
// A change of the level a document's windows draw every interval at, as the history keeps
// it: the level before and after, nothing of the cells. Apply sets one or the other, the
// first time and at every Redo alike; the windows that follow then derive again.
#include "document/DataDocument.h"

#include <memory>

class ConfidenceEdit final : public DataEdit {
public:
    // The change of doc's level to percent; null when it is that already. Nothing is carried
    // out yet (DataDocument::Carry does it).
    static std::shared_ptr<ConfidenceEdit> Of(DataDocument& doc, int percent);

    QString Name() const override { return QStringLiteral("Confidence Level"); }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override { return static_cast<std::int64_t>(sizeof(ConfidenceEdit)); }
    // The level is no part of the file.
    bool ChangesFile() const override { return false; }

private:
    ConfidenceEdit(DataDocument& doc, int before, int after) : doc_(doc), before_(before), after_(after) {}
    DataDocument& doc_;
    int before_;
    int after_;
};
