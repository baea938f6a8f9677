/*
 * Folds several edits into one history step. Of builds a joined step only from two or more edits,
 * so parts_ is never empty and Name can read its last one. The other queries sum the parts or ask
 * whether one of them says yes.
 */
#include "document/JoinedEdit.h"

#include <algorithm>
#include <utility>

std::shared_ptr<DataEdit> JoinedEdit::Of(std::vector<std::shared_ptr<DataEdit>> edits)
{
    std::erase(edits, nullptr);
    if (edits.empty()) return nullptr;
    if (edits.size() == 1) return std::move(edits.front());
    return std::shared_ptr<DataEdit>(new JoinedEdit(std::move(edits)));
}

void JoinedEdit::Apply(bool forward)
{
    if (forward) {
        for (const auto& part : parts_) part->Apply(true);
    } else {
        // A later part may rest on what an earlier one left, so the last is undone first.
        for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) (*part)->Apply(false);
    }
}

std::int64_t JoinedEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(JoinedEdit));
    for (const auto& part : parts_) bytes += part->Bytes();
    return bytes;
}

bool JoinedEdit::ChangesFile() const
{
    return std::any_of(parts_.begin(), parts_.end(), [](const auto& part) { return part->ChangesFile(); });
}

bool JoinedEdit::Opened(const DocumentView& view) const
{
    return std::any_of(parts_.begin(), parts_.end(), [&](const auto& part) { return part->Opened(view); });
}
