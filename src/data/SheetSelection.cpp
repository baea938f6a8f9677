/*
 * Turns blocks of selected cells into sorted, non-overlapping spans of rows or columns, from which
 * the public functions list, count or test. Two readings feed them: Named leaves out what a
 * row-number or heading selection does not mean, while Covered takes the cells as they lie. All is
 * decided first in Named, since a full selection overrides those exclusions. Nothing is kept
 * between calls.
 */
#include "data/SheetSelection.h"

#include <algorithm>

namespace SheetSelection {

namespace {

using Spans = std::vector<std::pair<int, int>>; // inclusive, ascending, apart once merged

bool DownEveryRow(const Selection& selection, const Block& block)
{
    // Without the ViewRows test, a block starting at row 0 would count as full height in an empty
    // view, because its Bottom is at least -1.
    return selection.ViewRows > 0 && block.Top <= 0 && block.Bottom >= selection.ViewRows - 1;
}

bool AcrossEveryColumn(const Selection& selection, const Block& block)
{
    return selection.Columns > 0 && block.Left <= 0 && block.Right >= selection.Columns - 1;
}

// The block's rows: those of the whole sheet where it runs down every row the view holds.
std::pair<int, int> RowSpan(const Selection& selection, const Block& block)
{
    // With 100 rows in the view and 5000 in the sheet, a block over rows 0 to 99 becomes 0 to
    // 4999, while one over 0 to 98 stays as it is.
    return {block.Top, DownEveryRow(selection, block) ? std::max(block.Bottom, selection.SheetRows - 1) : block.Bottom};
}

Spans Merged(Spans spans)
{
    std::sort(spans.begin(), spans.end());
    Spans merged;
    for (const auto& [first, last] : spans) {
        if (last < first) continue;
        // The + 1 joins neighbours as well as overlaps: (0,2) and (3,5) become (0,5). The max
        // keeps the longer end when a span lies inside the previous one.
        if (!merged.empty() && first <= merged.back().second + 1) merged.back().second = std::max(merged.back().second, last);
        else merged.emplace_back(first, last);
    }
    return merged;
}

// The spans of rows (or of columns) that the selection names; every one when All.
Spans Named(const Selection& selection, bool rows)
{
    // Must precede the loop, which would skip full blocks when a flag is set. A sheet without rows
    // gives (0,-1), which lists nothing and counts 0.
    if (All(selection)) return {{0, (rows ? selection.SheetRows : selection.Columns) - 1}};
    Spans spans;
    for (const Block& block : selection.Blocks) {
        // Columns selected by their headings name no row, and rows by their numbers no column.
        if (rows && selection.ColumnsByHeading && DownEveryRow(selection, block)) continue;
        if (!rows && selection.RowsByNumber && AcrossEveryColumn(selection, block)) continue;
        spans.push_back(rows ? RowSpan(selection, block) : std::pair{block.Left, block.Right});
    }
    return Merged(std::move(spans));
}

Spans Covered(const Selection& selection, bool rows)
{
    Spans spans;
    for (const Block& block : selection.Blocks)
        spans.push_back(rows ? RowSpan(selection, block) : std::pair{block.Left, block.Right});
    return Merged(std::move(spans));
}

std::vector<int> Listed(const Spans& spans)
{
    std::vector<int> listed;
    for (const auto& [first, last] : spans)
        for (int i = first; i <= last; ++i) listed.push_back(i);
    return listed;
}

std::int64_t Counted(const Spans& spans)
{
    std::int64_t count = 0;
    // Widened before the arithmetic so that it is done in 64 bits; (0,2) and (5,5) give 3 + 1 = 4.
    for (const auto& [first, last] : spans) count += std::int64_t{last} - first + 1;
    return count;
}

} // namespace

// Headings picked one by one also count: full-height blocks on columns 0, 1 and 2 of three merge
// into the single span (0,2). A gap leaves two spans and the answer is false.
bool All(const Selection& selection)
{
    if (selection.Columns < 1 || selection.ViewRows < 1) return false;
    Spans whole;
    for (const Block& block : selection.Blocks)
        if (DownEveryRow(selection, block)) whole.emplace_back(block.Left, block.Right);
    const Spans merged = Merged(std::move(whole));
    return merged.size() == 1 && merged.front().first <= 0 && merged.front().second >= selection.Columns - 1;
}

std::vector<int> Rows(const Selection& selection) { return Listed(Named(selection, true)); }

std::vector<int> Columns(const Selection& selection) { return Listed(Named(selection, false)); }

std::int64_t RowCount(const Selection& selection) { return Counted(Named(selection, true)); }

std::int64_t ColumnCount(const Selection& selection) { return Counted(Named(selection, false)); }

bool NamesRow(const Selection& selection, int row)
{
    const Spans spans = Named(selection, true);
    return std::any_of(spans.begin(), spans.end(), [row](const auto& span) { return span.first <= row && row <= span.second; });
}

// Reads the blocks alone, so the result does not depend on RowsByNumber or ColumnsByHeading.
std::vector<int> WholeColumns(const Selection& selection)
{
    Spans whole;
    for (const Block& block : selection.Blocks)
        if (DownEveryRow(selection, block)) whole.emplace_back(block.Left, block.Right);
    return Listed(Merged(std::move(whole)));
}

std::vector<int> CoveredRows(const Selection& selection) { return Listed(Covered(selection, true)); }

std::vector<int> CoveredColumns(const Selection& selection) { return Listed(Covered(selection, false)); }

// Top and left are minimised separately, so the corner may lie in no block: blocks starting at
// (0,5) and (3,1) give (0,1).
std::pair<int, int> TopLeft(const Selection& selection)
{
    if (selection.Blocks.empty()) return {-1, -1};
    std::pair<int, int> corner{selection.Blocks.front().Top, selection.Blocks.front().Left};
    for (const Block& block : selection.Blocks) {
        corner.first = std::min(corner.first, block.Top);
        corner.second = std::min(corner.second, block.Left);
    }
    return corner;
}

} // namespace SheetSelection
