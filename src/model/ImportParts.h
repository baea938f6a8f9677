#pragma once
// The lines of a run of unquoted text split into cells on several threads. With nothing
// quoted, every line break ends a line, so a line begins just after the first break at or
// after any byte: the run is cut there into parts, about a thread's share of its bytes
// each, and each part's lines are split on a thread of its own (Parallel::ForEach). The
// reading then takes the parts' lines in order, as it would have taken them one by one.
#include "model/ImportLines.h"
#include "model/ImportMarked.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace TextImport {

// The lines of one part that are not blank, each as the reading takes a data line.
struct PartLines {
    Index begin = 0; // the part's bytes, [begin, end): whole lines
    Index end = 0;
    std::vector<std::string_view> cells;  // every line's cells in turn (trimmed, a missing one empty)
    std::vector<std::size_t> counts;      // each line's field count
    std::vector<bool> lastFilled;         // whether its last field holds something (RowLabelShape)
    std::size_t fewest = 0;               // the fewest and the most fields of a line
    std::size_t most = 0;
    bool anyLastFilled = false;
    // The part's last line has more fields than a sheet has columns: its cells are not
    // kept, and the part ends there, as the reading does.
    bool wide = false;
    long long searched = 0;               // characters searched (SearchedCharacters)

    std::size_t Lines() const { return counts.size() - (wide ? 1 : 0); }
    // Every line has the same count of fields.
    bool Even() const { return Lines() > 0 && fewest == most; }
};

// The parts of [begin, end) of m, a run of whole lines of an unquoted text, each read on a
// thread of its own, into parts (whose room is kept from one run to the next: a run's cells
// would otherwise be new memory, which the system maps page by page, each time).
void ReadInParts(const Marked& m, LineBreaks breaks, char delimiter, Index begin, Index end, std::vector<PartLines>& parts);

// Where the first line at or after at begins, at most end; begin (a line's start) at or
// before at.
Index LineStartFrom(const Marked& m, LineBreaks breaks, Index begin, Index at, Index end);

// The bytes a part is cut at, for a run of the given bytes: a thread's share of them, but
// not so few that the threads cost more than they save.
std::size_t PartBytes(std::size_t run);

// Parts of at most the given bytes, whatever the run and however many threads, for as long
// as this lives: a test cuts a short text at every byte so.
class LoweredPartBytes {
public:
    explicit LoweredPartBytes(std::size_t bytes);
    ~LoweredPartBytes();
    LoweredPartBytes(const LoweredPartBytes&) = delete;
    LoweredPartBytes& operator=(const LoweredPartBytes&) = delete;

private:
    std::size_t previous_;
};

} // namespace TextImport
