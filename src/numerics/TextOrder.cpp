#include "numerics/TextOrder.h"

#include "numerics/Parallel.h"
#include "numerics/ParallelSort.h"
#include "platform/Cores.h"

#include <algorithm>
#include <cstddef>

namespace TextOrder {

namespace {

constexpr int kCharsPerKey = 3;
constexpr int kCharBits = 17; // a folded UTF-16 code plus one; 0 is the text's end

struct Item {
    std::uint64_t key;
    std::uint32_t index;
};

char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

std::uint64_t Slot(std::u16string_view text, std::size_t at)
{
    if (at >= text.size()) return 0;
    const char16_t c = text[at];
    return static_cast<std::uint64_t>(Folded(c)) + 1;
}

// The characters from depth on, three of them, in the order of the texts: a text that ends
// there has 0 in the places beyond its end, below every character.
std::uint64_t KeyAt(std::u16string_view text, std::size_t depth)
{
    std::uint64_t key = 0;
    for (int k = 0; k < kCharsPerKey; ++k) key = (key << kCharBits) | Slot(text, depth + static_cast<std::size_t>(k));
    return key;
}

// Whether a key holds a text's end: texts of equal such keys are equal.
bool Ends(std::uint64_t key) { return (key & ((std::uint64_t{1} << kCharBits) - 1)) == 0; }

// A range of items, all equal in their characters before depth.
struct Range {
    std::size_t first;
    std::size_t count;
    std::size_t depth;
};

// How many characters from depth on every text of items[0, count) shares with first.
std::size_t CommonPrefix(const std::vector<std::u16string_view>& texts, std::u16string_view first, const Item* items,
                         std::size_t count, std::size_t depth)
{
    std::size_t common = first.size() > depth ? first.size() - depth : 0;
    for (std::size_t i = 0; i < count && common > 0; ++i) {
        const std::u16string_view text = texts[items[i].index];
        std::size_t k = 0;
        while (k < common && depth + k < text.size() && Folded(text[depth + k]) == Folded(first[depth + k])) ++k;
        common = k;
    }
    return common;
}

// Ranges of at least this many items are sorted on all cores.
constexpr std::size_t kWideRange = std::size_t{1} << 16;

// Sorts the range by the keys at its depth, and adds the runs of equal keys that have still
// to be told apart to pending; a run of equal texts has its first place marked in starts.
void SortRange(const std::vector<std::u16string_view>& texts, std::vector<Item>& items, Range range,
               std::vector<Range>& pending, std::vector<char>& starts, bool wide)
{
    Item* begin = items.data() + range.first;
    Item* end = begin + range.count;
    // A beginning all the texts share, as identifiers share a prefix, is passed over at once.
    if (wide) {
        const int blocks = Cores::Available();
        std::vector<std::size_t> common(static_cast<std::size_t>(blocks));
        Parallel::ForEach(blocks, [&](int b) {
            const std::size_t from = range.count * static_cast<std::size_t>(b) / static_cast<std::size_t>(blocks);
            const std::size_t to = range.count * static_cast<std::size_t>(b + 1) / static_cast<std::size_t>(blocks);
            common[static_cast<std::size_t>(b)] = CommonPrefix(texts, texts[begin->index], begin + from, to - from, range.depth);
        });
        range.depth += *std::min_element(common.begin(), common.end());
    } else if (range.count > 1) {
        range.depth += CommonPrefix(texts, texts[begin->index], begin + 1, range.count - 1, range.depth);
    }
    const auto fill = [&](std::size_t from, std::size_t to) {
        for (Item* item = begin + from; item != begin + to; ++item) item->key = KeyAt(texts[item->index], range.depth);
    };
    const auto byKey = [](const Item& a, const Item& b) { return a.key < b.key; };
    if (wide) {
        const int blocks = Cores::Available();
        Parallel::ForEach(blocks, [&](int b) {
            fill(range.count * static_cast<std::size_t>(b) / static_cast<std::size_t>(blocks),
                 range.count * static_cast<std::size_t>(b + 1) / static_cast<std::size_t>(blocks));
        });
    } else {
        fill(0, range.count);
    }
    // Texts that share their next characters too, as identifiers share a prefix, need no sort.
    const bool same = std::all_of(begin, end, [&](const Item& item) { return item.key == begin->key; });
    if (!same) {
        if (wide) {
            std::vector<Item> part(begin, end);
            ParallelSort::StableSort(part, byKey);
            std::copy(part.begin(), part.end(), begin);
        } else {
            std::sort(begin, end, byKey);
        }
    }
    for (std::size_t run = 0; run < range.count;) {
        std::size_t next = run + 1;
        while (next < range.count && begin[next].key == begin[run].key) ++next;
        if (next - run > 1 && !Ends(begin[run].key)) pending.push_back({range.first + run, next - run, range.depth + kCharsPerKey});
        else starts[range.first + run] = 1;
        run = next;
    }
}

void SortAll(const std::vector<std::u16string_view>& texts, std::vector<Item>& items, std::vector<Range> pending,
             std::vector<char>& starts)
{
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        SortRange(texts, items, range, pending, starts, false);
    }
}

} // namespace

std::vector<std::uint32_t> Ranks(const std::vector<std::u16string_view>& texts)
{
    std::vector<Item> items(texts.size());
    // starts[i]: whether the text at place i of the order differs from the one before it.
    std::vector<char> starts(texts.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i) items[i].index = static_cast<std::uint32_t>(i);
    // The wide ranges one by one, each on all cores; the narrow ones they leave shared out.
    std::vector<Range> wide{{0, items.size(), 0}}, narrow;
    while (!wide.empty()) {
        const Range range = wide.back();
        wide.pop_back();
        std::vector<Range> runs;
        SortRange(texts, items, range, runs, starts, range.count >= kWideRange);
        for (const Range& run : runs) (run.count >= kWideRange ? wide : narrow).push_back(run);
    }
    // Shares of about equal numbers of items, each sorted on one thread.
    const int shares = std::min<int>(static_cast<int>(narrow.size()), 4 * Cores::Available());
    std::vector<std::vector<Range>> shared(static_cast<std::size_t>(std::max(shares, 0)));
    std::size_t total = 0;
    for (const Range& range : narrow) total += range.count;
    std::size_t assigned = 0;
    for (const Range& range : narrow) {
        const std::size_t share = std::min<std::size_t>(assigned * static_cast<std::size_t>(shares) / std::max<std::size_t>(total, 1),
                                                        static_cast<std::size_t>(shares) - 1);
        shared[share].push_back(range);
        assigned += range.count;
    }
    Parallel::ForEach(shares, [&](int s) { SortAll(texts, items, std::move(shared[static_cast<std::size_t>(s)]), starts); });
    std::vector<std::uint32_t> ranks(items.size());
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && starts[i]) ++rank;
        ranks[items[i].index] = rank;
    }
    return ranks;
}

} // namespace TextOrder
