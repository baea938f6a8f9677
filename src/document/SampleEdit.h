#pragma once
// Edit > Sample as a change its source document can undo: the sample opens as a new data
// window, and the source's history keeps the rows drawn (not their cells), so that Undo
// closes the sample window and Redo opens the same sample again from the source, which
// Undo and Redo have brought back to the state it was drawn from.
#include "document/DataDocument.h"
#include "document/DataLink.h"

#include <QString>

#include <vector>

class DocumentView;

class SampleEdit final : public DataEdit {
public:
    // Opens the sample of source's rows (from 0, in the order drawn; a row may come more
    // than once) as a new window titled title beside view, the source's view, which
    // becomes the front data window, and records it in the source's history.
    static void Draw(DataDocument& source, DocumentView& view, const QString& title, std::vector<int> rows);

    QString Name() const override { return QStringLiteral("Sample"); }
    // Undone, the sample window closes, without asking when it holds nothing but the sample
    // (an edit of its own, or a save, makes it the user's: it stays open); redone, the
    // sample opens again.
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    // The source's cells do not change.
    bool ChangesFile() const override { return false; }
    // True when window is the sample this edit opened (and has not closed).
    bool Opened(const DocumentView& window) const override { return sample_.get() == &window; }

private:
    SampleEdit(DataDocument& source, DocumentView& view, const QString& title, std::vector<int> rows);
    // Opens the sample window made from the source as it is now, and follows it.
    void Open();

    DataDocument& source_;
    DocumentView& view_;
    std::vector<int> rows_;
    QString title_;
    // The sample window while it is open.
    DataLink<DocumentView> sample_;
};
