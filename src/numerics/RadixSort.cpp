#include "numerics/RadixSort.h"

#include "numerics/Parallel.h"
#include "platform/Cores.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

namespace RadixSort {

namespace {

constexpr int kDigitBits = 8;
constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
constexpr std::size_t kBuckets = kDigitMask + 1;
// Groups this small are finished by insertion.
constexpr std::size_t kInsertionLength = 48;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

// A value's bits as an unsigned key in the values' order: a positive value's sign bit set, a
// negative value's bits all flipped (so that a larger magnitude comes first).
std::uint64_t Key(double v)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    return (bits & kSignBit) != 0 ? ~bits : bits | kSignBit;
}

double Value(std::uint64_t key)
{
    return std::bit_cast<double>((key & kSignBit) != 0 ? key & ~kSignBit : ~key);
}

std::uint64_t KeyOf(std::uint64_t key) { return key; }

// A key and its index move together: one stream of writes per bucket.
struct Item {
    std::uint64_t key;
    int index;
};

std::uint64_t KeyOf(const Item& item) { return item.key; }

std::size_t Digit(std::uint64_t key, int shift)
{
    return static_cast<std::size_t>((key >> shift) & kDigitMask);
}

// Stable insertion by key, for short groups.
template <class T>
void InsertionByKey(T* items, std::size_t n)
{
    for (std::size_t i = 1; i < n; ++i) {
        const T item = items[i];
        std::size_t j = i;
        for (; j > 0 && KeyOf(items[j - 1]) > KeyOf(item); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

// Sorts items[0, n) by key, stably, from the digit at shift down: the items are counted by
// that digit and moved (through scratch, in their order) into one group per digit value, and
// each group is sorted by the next digit. A digit that is the same in the whole group is
// skipped. After the first digits the groups fit the caches, which is where this beats
// passing over all items once per digit. At most eight levels deep.
template <class T>
void SortByKey(T* items, T* scratch, std::size_t n, int shift)
{
    for (;;) {
        if (n <= kInsertionLength) {
            InsertionByKey(items, n);
            return;
        }
        std::array<std::uint32_t, kBuckets> counts{};
        for (std::size_t i = 0; i < n; ++i) ++counts[Digit(KeyOf(items[i]), shift)];
        if (counts[Digit(KeyOf(items[0]), shift)] != n) {
            std::array<std::uint32_t, kBuckets> next{};
            std::uint32_t sum = 0;
            for (std::size_t b = 0; b < kBuckets; ++b) {
                next[b] = sum;
                sum += counts[b];
            }
            for (std::size_t i = 0; i < n; ++i) scratch[next[Digit(KeyOf(items[i]), shift)]++] = items[i];
            std::copy(scratch, scratch + n, items);
            if (shift == 0) return;
            std::size_t start = 0;
            for (std::size_t b = 0; b < kBuckets; ++b) {
                if (counts[b] > 1) SortByKey(items + start, scratch + start, counts[b], shift - kDigitBits);
                start += counts[b];
            }
            return;
        }
        if (shift == 0) return;
        shift -= kDigitBits;
    }
}

// Room for one sort's items and the copy they pass through, taken once per sort and left
// uncleared. The room of sorts up to kKeptBytes is kept for the thread's next sort: a page
// the system hands out afresh costs a fault and its clearing, which at a million values cost
// more than the sort itself. A larger sort's room is given back when it ends, and keeping
// one kind of room gives back the other's, so that a thread keeps at most kKeptBytes.
constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

template <class T>
struct KeptRoom {
    std::unique_ptr<T[]> items;
    std::size_t size = 0;
};

template <class T>
KeptRoom<T>& Kept()
{
    thread_local KeptRoom<T> kept;
    return kept;
}

template <class T>
void GiveBackOthers();
template <>
void GiveBackOthers<Item>() { Kept<std::uint64_t>() = {}; }
template <>
void GiveBackOthers<std::uint64_t>() { Kept<Item>() = {}; }

template <class T>
class Room {
public:
    explicit Room(std::size_t n) : n_(n)
    {
        KeptRoom<T>& kept = Kept<T>();
        if (2 * n <= kept.size) {
            base_ = kept.items.get();
            return;
        }
        std::unique_ptr<T[]> fresh(new T[2 * n]); // uncleared: every item is written before it is read
        base_ = fresh.get();
        if (2 * n * sizeof(T) <= kKeptBytes) {
            GiveBackOthers<T>();
            kept = {std::move(fresh), 2 * n};
        } else {
            own_ = std::move(fresh);
        }
    }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    T* Items() const { return base_; }
    // n places after the items.
    T* Scratch() const { return base_ + n_; }
    void Sort() const { SortByKey(Items(), Scratch(), n_, 64 - kDigitBits); }

private:
    std::size_t n_;
    T* base_ = nullptr;
    std::unique_ptr<T[]> own_;
};

// Whether the sorts below give the comparison sort's result: no NaN, not both zeros.
bool Sortable(const std::vector<double>& values, std::size_t first, std::size_t last)
{
    bool positiveZero = false, negativeZero = false;
    for (std::size_t i = first; i <= last; ++i) {
        const double v = values[i];
        if (std::isnan(v)) return false;
        if (v == 0) (std::signbit(v) ? negativeZero : positiveZero) = true;
    }
    return !(positiveZero && negativeZero);
}

} // namespace

bool SortDistinct(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    if (lo >= hi) return true;
    const std::size_t first = static_cast<std::size_t>(lo), n = static_cast<std::size_t>(hi - lo) + 1;
    if (!Sortable(values, first, first + n - 1)) return false;
    const Room<Item> room(n);
    Item* items = room.Items();
    for (std::size_t i = 0; i < n; ++i) items[i] = {Key(values[first + i]), index[first + i]};
    room.Sort();
    for (std::size_t i = 1; i < n; ++i)
        if (items[i].key == items[i - 1].key) return false; // a tie: the order is the caller's
    for (std::size_t i = 0; i < n; ++i) {
        values[first + i] = Value(items[i].key);
        index[first + i] = items[i].index;
    }
    return true;
}

bool SortValues(std::vector<double>& values)
{
    if (values.size() < 3) return true;
    if (!Sortable(values, 1, values.size() - 1)) return false;
    const std::size_t n = values.size() - 1;
    const Room<std::uint64_t> room(n);
    std::uint64_t* keys = room.Items();
    for (std::size_t i = 0; i < n; ++i) keys[i] = Key(values[i + 1]);
    room.Sort();
    for (std::size_t i = 0; i < n; ++i) values[i + 1] = Value(keys[i]);
    return true;
}

bool SortStable(std::vector<double>& values, std::vector<int>& order)
{
    if (values.empty() || !Sortable(values, 1, values.size() - 1)) return false;
    const std::size_t n = values.size() - 1;
    const Room<Item> room(n);
    Item* items = room.Items();
    for (std::size_t i = 0; i < n; ++i) items[i] = {Key(values[i + 1]), static_cast<int>(i + 1)};
    room.Sort();
    order.resize(values.size()); // element 0 as it was, as Redim leaves it
    for (std::size_t i = 0; i < n; ++i) {
        values[i + 1] = Value(items[i].key);
        order[i + 1] = items[i].index;
    }
    return true;
}

} // namespace RadixSort

namespace RadixSort {

std::uint64_t OrderedKey(double v) { return Key(v); }

namespace {

constexpr int kPassBits = 11;
constexpr std::size_t kPassBuckets = std::size_t{1} << kPassBits;
// Below this many items a block's counting costs more than a thread's start.
constexpr std::size_t kBlockItems = std::size_t{1} << 15;

struct Ranked {
    std::uint64_t key;
    int item;
};

} // namespace

std::vector<int> StableOrder(const std::vector<std::uint64_t>& keys)
{
    const std::size_t n = keys.size();
    std::vector<int> order(n);
    if (n == 0) return order;
    const int blocks = static_cast<int>(std::clamp<std::size_t>(n / kBlockItems, 1, 4 * static_cast<std::size_t>(Cores::Available())));
    const bool parallel = blocks > 1;
    const auto first = [&](int b) { return n * static_cast<std::size_t>(b) / static_cast<std::size_t>(blocks); };
    // The bits in which some key differs from the first: the digits worth a pass.
    std::vector<std::uint64_t> differing(static_cast<std::size_t>(blocks), 0);
    std::vector<Ranked> items(n), scratch(n);
    Parallel::ForEach(blocks, [&](int b) {
        std::uint64_t bits = 0;
        for (std::size_t i = first(b); i < first(b + 1); ++i) {
            items[i] = {keys[i], static_cast<int>(i)};
            bits |= keys[i] ^ keys[0];
        }
        differing[static_cast<std::size_t>(b)] = bits;
    }, parallel);
    std::uint64_t bits = 0;
    for (const std::uint64_t d : differing) bits |= d;
    // counts[b][d]: block b's items of digit d, then the place its first such item goes.
    std::vector<std::array<std::uint32_t, kPassBuckets>> counts(static_cast<std::size_t>(blocks));
    for (int shift = 0; shift < 64; shift += kPassBits) {
        const std::uint64_t mask = kPassBuckets - 1;
        if (((bits >> shift) & mask) == 0) continue;
        const auto digit = [shift, mask](std::uint64_t key) { return static_cast<std::size_t>((key >> shift) & mask); };
        Parallel::ForEach(blocks, [&](int b) {
            auto& count = counts[static_cast<std::size_t>(b)];
            count.fill(0);
            for (std::size_t i = first(b); i < first(b + 1); ++i) ++count[digit(items[i].key)];
        }, parallel);
        std::uint32_t place = 0;
        for (std::size_t d = 0; d < kPassBuckets; ++d)
            for (auto& count : counts) {
                const std::uint32_t here = count[d];
                count[d] = place;
                place += here;
            }
        Parallel::ForEach(blocks, [&](int b) {
            auto& next = counts[static_cast<std::size_t>(b)];
            for (std::size_t i = first(b); i < first(b + 1); ++i) scratch[next[digit(items[i].key)]++] = items[i];
        }, parallel);
        items.swap(scratch);
    }
    Parallel::ForEach(blocks, [&](int b) {
        for (std::size_t i = first(b); i < first(b + 1); ++i) order[i] = items[i].item;
    }, parallel);
    return order;
}

} // namespace RadixSort
