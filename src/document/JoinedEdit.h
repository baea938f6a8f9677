#pragma once
// Changes the history keeps as one step: those that prepared a change (the colouring and the
// slices switched off before an editing sheet opens) and the change itself, under the last
// one's name. Undone, the last is undone first; done again, the first is done first.
#include "document/DataDocument.h"

#include <memory>
#include <vector>

class JoinedEdit final : public DataEdit {
public:
    // The changes in the order they were made; the one change itself when it is alone.
    static std::shared_ptr<DataEdit> Of(std::vector<std::shared_ptr<DataEdit>> edits);

    QString Name() const override { return parts_.back()->Name(); }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override;
    bool Opened(const DocumentView& view) const override;

private:
    explicit JoinedEdit(std::vector<std::shared_ptr<DataEdit>> edits) : parts_(std::move(edits)) {}
    std::vector<std::shared_ptr<DataEdit>> parts_;
};
