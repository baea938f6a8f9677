#include "model/ImportParts.h"

#include "model/ByteFinder.h"
#include "model/ImportTable.h"
#include "model/TextImport.h"
#include "numerics/Parallel.h"
#include "platform/Cores.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace TextImport {

namespace {

// A part of fewer bytes than this (some 1,500 lines of ten short cells) is not worth a
// thread's waking.
constexpr std::size_t fewestPartBytes = std::size_t{1} << 14;

std::atomic<std::size_t> loweredPartBytes{0};

// The part's lines split into cells, its search counted where the reading that asked for
// it counts (the part may run on any thread).
void ReadPart(const Marked& m, char delimiter, PartLines& part)
{
    const long long searchedBefore = SearchedCharacters();
    ByteFinder finder(m.chars, delimiter, '\r', '\n');
    std::vector<Span> fields;
    part.fewest = std::numeric_limits<std::size_t>::max();
    for (Index at = part.begin; at < part.end;) {
        const Line line = PlainLine(m, finder, delimiter, at, fields);
        at = line.next;
        if (line.blank) continue;
        part.counts.push_back(line.count);
        if (line.count > MaxColumns) {
            part.wide = true;
            break;
        }
        part.fewest = std::min(part.fewest, line.count);
        part.most = std::max(part.most, line.count);
        for (const Span field : fields) part.cells.push_back(Cell(m, field));
        const bool filled = RowLabelShape::LastFilled(m, fields);
        part.lastFilled.push_back(filled);
        part.anyLastFilled = part.anyLastFilled || filled;
    }
    part.searched = SearchedCharacters() - searchedBefore;
    CountSearched(-part.searched);
}

} // namespace

Index LineStartFrom(const Marked& m, LineBreaks breaks, Index begin, Index at, Index end)
{
    if (at <= begin) return begin;
    if (at >= end) return end;
    // The byte before at may be the break that ends a line; a CR-LF is one break.
    const Index found = FindBreak(m, breaks, at - 1, end);
    return found >= end ? end : std::min(AfterBreak(m, found), end);
}

void ReadInParts(const Marked& m, LineBreaks breaks, char delimiter, Index begin, Index end, std::vector<PartLines>& parts)
{
    const std::size_t share = PartBytes(end - begin);
    std::size_t count = 0;
    for (Index from = begin; from < end; ++count) {
        const Index to = LineStartFrom(m, breaks, from, end - from > share ? from + share : end, end);
        if (count == parts.size()) parts.emplace_back();
        PartLines& part = parts[count];
        part.begin = from;
        part.end = to;
        part.cells.clear();
        part.counts.clear();
        part.lastFilled.clear();
        part.most = 0;
        part.anyLastFilled = false;
        part.wide = false;
        from = to;
    }
    parts.resize(count);
    Parallel::ForEach(static_cast<int>(count), [&](int k) { ReadPart(m, delimiter, parts[static_cast<std::size_t>(k)]); });
}

std::size_t PartBytes(std::size_t run)
{
    if (const std::size_t lowered = loweredPartBytes.load(std::memory_order_relaxed)) return lowered;
    const auto cores = static_cast<std::size_t>(Cores::Available());
    return std::max(fewestPartBytes, (run + cores - 1) / cores);
}

LoweredPartBytes::LoweredPartBytes(std::size_t bytes) : previous_(loweredPartBytes.exchange(std::max<std::size_t>(bytes, 1))) {}

LoweredPartBytes::~LoweredPartBytes() { loweredPartBytes.store(previous_); }

} // namespace TextImport
