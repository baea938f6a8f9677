#pragma once
// The rows read but not yet appended to the columns. A large table's rows are appended a
// block at a time, column by column with the columns side by side (no column's cells
// depend on another's): the rows read one line at a time while the next block is being
// read; those read in parts (ImportParts) at the end of their run, once the threads that
// read them are free for the columns.
#include "model/TextImport.h"

#include <algorithm>
#include <cstddef>
#include <future>
#include <string_view>
#include <vector>

namespace TextImport {

class PendingRows {
public:
    explicit PendingRows(Table& table);
    PendingRows(const PendingRows&) = delete;
    PendingRows& operator=(const PendingRows&) = delete;
    // Reading was cut short (by an exception): the block in hand is waited for, not lost
    // track of.
    ~PendingRows()
    {
        if (inHand_.valid()) inHand_.wait();
    }

    // A row of count cells (trimmed, a missing one empty, as Cell gives them), as many of
    // them as the table has columns kept and missing ones empty; true when the blocks it
    // completed and handed to the columns since the last true hold a threaded block's cells:
    // the time to tell the progress, equally often however small the blocks.
    bool Add(const std::string_view* cells, std::size_t count)
    {
        Keep(cells, count);
        if (reading_.size() < blockCells_) return false;
        return HandOverTold(true);
    }

    // The same, kept until the next EndOfBlock hands it over.
    void Keep(const std::string_view* cells, std::size_t count)
    {
        const auto columns = static_cast<std::size_t>(table_.ColumnCount);
        const std::size_t first = reading_.size();
        reading_.resize(first + columns);
        std::copy_n(cells, std::min(count, columns), reading_.data() + first);
        ++rows_;
    }

    // Rows of a cell for each of the table's columns, row by row, kept until the next
    // EndOfBlock hands them over; cells is left empty. Taken as they lie (the vectors
    // swapped, their room kept) when no row is kept before them.
    void KeepRows(std::vector<std::string_view>& cells)
    {
        rows_ += static_cast<int>(cells.size() / static_cast<std::size_t>(table_.ColumnCount));
        if (reading_.empty()) std::swap(reading_, cells);
        else reading_.insert(reading_.end(), cells.begin(), cells.end());
        cells.clear();
    }

    // The end of a block of text, whose bytes are then replaced: every row read goes to the
    // columns before this returns. True as for Add: a file read in blocks of fewer cells than
    // a threaded block's is told as often as one read whole.
    bool EndOfBlock() { return HandOverTold(false); }

    // The rows read and not yet handed over.
    int Pending() const { return rows_; }

    // Appends every row read; needed before the table gains a column, and at the end.
    void Finish()
    {
        Wait();
        HandOver(false);
    }

private:
    // About 1 MB of cells a block shared among threads; a block of fewer than about 1,600
    // rows of ten columns is not worth the threads. On one core a block is small enough for
    // its bytes to be still in the cache when its columns read them.
    static constexpr std::size_t threadedBlockCells = std::size_t{1} << 16;
    static constexpr std::size_t oneCoreBlockCells = std::size_t{1} << 13;
    static constexpr std::size_t parallelCells = std::size_t{1} << 14;

    // The rows read go to the columns once the block before them has (see HandOver); true
    // when the cells handed over since the last true make a threaded block's worth, however
    // the blocks were cut: the time to tell the progress.
    bool HandOverTold(bool background);

    // The rows read go to the columns: in the background when asked and worth it, else
    // before this returns.
    void HandOver(bool background);

    // Waits for the block being appended; its failure is thrown here.
    void Wait()
    {
        if (inHand_.valid()) inHand_.get();
    }

    Table& table_;
    const bool severalCores_;                 // whether the process may run on more than one core
    const std::size_t blockCells_;
    std::vector<std::string_view> reading_;   // row by row, a cell per column
    std::vector<std::string_view> appending_; // the block handed over
    int rows_ = 0;                            // rows in reading_
    std::size_t untold_ = 0;                  // cells handed over since progress was last told
    std::future<void> inHand_;
};

} // namespace TextImport
