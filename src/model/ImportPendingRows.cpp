#include "model/ImportPendingRows.h"

#include "numerics/Parallel.h"
#include "platform/Cores.h"

#include <system_error>

namespace TextImport {

PendingRows::PendingRows(Table& table)
    : table_(table), severalCores_(Cores::Available() > 1), blockCells_(severalCores_ ? threadedBlockCells : oneCoreBlockCells)
{
}

bool PendingRows::HandOverTold(bool background)
{
    untold_ += reading_.size();
    Wait();
    HandOver(background);
    if (untold_ < threadedBlockCells) return false;
    untold_ = 0;
    return true;
}

void PendingRows::HandOver(bool background)
{
    if (rows_ == 0) return;
    std::swap(reading_, appending_);
    reading_.clear();
    table_.Rows += rows_;
    rows_ = 0;
    // On one core the block is appended at once, while its bytes are still at hand.
    const bool parallel = severalCores_ && table_.ColumnCount > 1 && appending_.size() >= parallelCells;
    auto append = [this, parallel] {
        const auto columns = static_cast<std::size_t>(table_.ColumnCount);
        Parallel::ForEach(table_.ColumnCount, [&](int k) {
            const std::size_t first = static_cast<std::size_t>(k);
            table_.Columns[first].AppendUtf8Cells(appending_.data() + first, appending_.size() / columns, columns);
        }, parallel);
    };
    if (background && parallel) {
        try {
            inHand_ = std::async(std::launch::async, append);
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the block is appended here instead.
        }
    }
    append();
}

} // namespace TextImport
