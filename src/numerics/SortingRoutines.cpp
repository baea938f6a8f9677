#include "numerics/SortingRoutines.h"

#include "numerics/Arrays.h"
#include "numerics/PartitionTree.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

// The partition below fixes the order of tied values, which callers depend on, so every
// shortcut here must give exactly what the plain recursion would. They exist because the plain
// recursion nests once per element and takes quadratic time on sorted, reversed or heavily tied
// input:
// - a stretch with no value strictly below an earlier one is left unchanged by the partition,
//   so a leading run of such "nothing below me" elements is skipped in one pass;
// - a non-increasing stretch (reversed input with ties) is sorted in one pass by laying out
//   what the partitions do to it, worked out below;
// - when the stretch holds no two equal values (and no NaN) the sorted result, index included,
//   is unique, so any O(n log n) sort gives the identical answer;
// - the smaller of the two stretches is sorted by recursion and the larger in the loop, so the
//   stack depth stays below log2(n) (the stretches are disjoint, so the order does not matter);
// - a lopsided partition (fewer than 1/16 of the stretch on one side) hands the stretch to the
//   partition tree (PartitionTree.h), which carries out the same partitions in O(n log^2 n)
//   on every input (ascending runs with one smaller value after them, organ pipes, V shapes,
//   trends with noise).

namespace SortingRoutines {

namespace {

void CheckStretch(const std::vector<double>& values, const std::vector<int>& index, int lo, int hi)
{
    if (lo <= hi && (lo < 1 || hi > UBound(values) || hi > UBound(index)))
        throw std::out_of_range("SortingRoutines: stretch outside the arrays");
}

// Whether an evenly spaced sample of the stretch already holds two equal values: then the
// stretch has ties and sorting it whole only to find them would be wasted.
bool SampleHasTie(const std::vector<double>& values, int lo, int hi)
{
    constexpr int sampleSize = 4096;
    const long long length = static_cast<long long>(hi) - lo + 1;
    std::vector<double> sample;
    for (int k = 0; k < sampleSize && k < length; ++k)
        sample.push_back(values[static_cast<std::size_t>(lo + length * k / std::min<long long>(sampleSize, length))]);
    std::sort(sample.begin(), sample.end(), [](double a, double b) { return a < b; });
    for (std::size_t k = 1; k < sample.size(); ++k)
        if (sample[k] == sample[k - 1]) return true;
    return false;
}

// Sorts values(lo..hi) with index alongside by an ordinary O(n log n) sort when no two values
// in the stretch are equal and none is NaN; returns false (arrays untouched) otherwise.
bool SortDistinct(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    if (SampleHasTie(values, lo, hi)) return false;
    std::vector<std::pair<double, int>> pairs;
    pairs.reserve(static_cast<std::size_t>(hi - lo + 1));
    for (int i = lo; i <= hi; ++i) {
        if (std::isnan(values[i])) return false;
        pairs.emplace_back(values[i], index[i]);
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 1; k < pairs.size(); ++k)
        if (pairs[k].first == pairs[k - 1].first) return false; // a tie (also -0 against 0)
    for (int i = lo; i <= hi; ++i) {
        values[i] = pairs[static_cast<std::size_t>(i - lo)].first;
        index[i] = pairs[static_cast<std::size_t>(i - lo)].second;
    }
    return true;
}

// The exact outcome of the partitions on a non-increasing stretch, in linear time. Let the
// stretch be runs of equal values R1 > R2 > ... > Rk. The pivot is the first of R1 and
// everything from R2 on is below it. The partition keeps those smaller elements in their order,
// except that the last of them (the last of Rk) ends at the front; the rest of R1 waits in a
// queue that turns by one place for every smaller element met, so it ends rotated left by
// M mod (t1 - 1), M being the number of smaller elements and t1 the length of R1. After the
// pivot comes that rotated block of equal values, which no later partition changes; before it
// the last of Rk, the smallest value, which no later partition moves either. What lies between
// is R2 ... Rk without its last element: non-increasing again, so the same happens to it.
// Returns false, changing nothing, when the stretch is not non-increasing (NaN included).
bool SortNonIncreasing(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    for (int i = lo; i < hi; ++i)
        if (!(values[i] >= values[i + 1])) return false;

    const std::vector<double> v(values.begin() + lo, values.begin() + hi + 1);
    const std::vector<int> x(index.begin() + lo, index.begin() + hi + 1);
    struct Run {
        int start;
        int length;
    };
    std::vector<Run> runs; // over v and x, from 0
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
        if (i > 0 && v[i] == v[i - 1]) runs.back().length++;
        else runs.push_back({i, 1});
    }

    int front = lo;
    int back = hi;
    const auto put = [&](int at, int from) {
        values[at] = v[from];
        index[at] = x[from];
    };
    std::size_t first = 0;       // runs[first .. last] remain
    std::size_t last = runs.size() - 1;
    long long remaining = static_cast<long long>(v.size());
    while (first < last) {
        const Run r1 = runs[first];
        Run& rk = runs[last];
        const long long smaller = remaining - r1.length;
        put(front++, rk.start + rk.length - 1);
        if (--rk.length == 0) --last;
        // The pivot, then the rest of its run rotated.
        const int rest = r1.length - 1;
        const int shift = rest > 0 ? static_cast<int>(smaller % rest) : 0;
        int at = back - r1.length + 1;
        put(at++, r1.start);
        for (int j = 0; j < rest; ++j) put(at++, r1.start + 1 + (j + shift) % rest);
        back -= r1.length;
        ++first;
        remaining -= r1.length + 1;
    }
    if (first == last)
        for (int j = 0; j < runs[first].length; ++j) put(front++, runs[first].start + j);
    return true;
}

class Sorter {
public:
    Sorter(std::vector<double>& values, std::vector<int>& index)
        : values_(values), index_(index), suffixMin_(values.size() + 1) {}

    void Sort(int lo, int hi)
    {
        while (lo < hi) {
            lo = SkipSettled(lo, hi);
            if (lo >= hi || SortNonIncreasing(values_, index_, lo, hi)) return;
            if (Lopsided(lo, hi)) {
                SortByPartitionTree(values_, index_, lo, hi);
                return;
            }
            const int p = Split(values_, index_, lo, hi);
            if (p - lo < hi - p) {
                Sort(lo, p - 1);
                lo = p + 1;
            } else {
                Sort(p + 1, hi);
                hi = p - 1;
            }
        }
    }

private:
    // Whether the partition of lo..hi would leave fewer than 1/16 of the stretch on one side.
    bool Lopsided(int lo, int hi) const
    {
        constexpr int shortStretch = 64;
        if (hi - lo < shortStretch) return false;
        const double pivot = values_[lo];
        long long below = 0;
        for (int i = lo + 1; i <= hi; ++i)
            if (values_[i] < pivot) ++below;
        const long long others = hi - lo;
        return std::min(below, others - below) * 16 < others;
    }

    // The first position from lo on whose value has some later value of the stretch strictly
    // below it (hi when there is none). Every element before it would be its own pivot with
    // nothing to move, so the partition would leave it in place. NaN compares false both
    // ways: a NaN pivot has nothing below it and a later NaN is below nothing, so the minimum
    // is taken over the other values.
    int SkipSettled(int lo, int hi)
    {
        bool nonDecreasing = true;
        for (int i = lo; i < hi; ++i)
            if (!(values_[i] <= values_[i + 1])) { nonDecreasing = false; break; }
        if (nonDecreasing) return hi;

        double m = std::nan("");
        for (int i = hi; i > lo; --i) {
            const double v = values_[i];
            if (!std::isnan(v) && (std::isnan(m) || v < m)) m = v;
            suffixMin_[i] = m; // minimum of values(i..hi)
        }
        int i = lo;
        while (i < hi) {
            const double later = suffixMin_[i + 1];
            if (!std::isnan(later) && later < values_[i]) break;
            ++i;
        }
        return i;
    }

    std::vector<double>& values_;
    std::vector<int>& index_;
    std::vector<double> suffixMin_;
};

} // namespace

void DoQuickSort(std::vector<double>& values, std::vector<int>& index)
{
    const int n = UBound(values);
    Redim(index, n);
    for (int i = 1; i <= n; ++i) index[i] = i;

    long long descents = 0;
    for (int j = 1; j <= n - 1; ++j)
        if (values[j + 1] < values[j]) ++descents;
    if (descents == 0) return;
    QuickSort(values, index, 1, n);
}

void QuickSort(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    if (lo >= hi) return;
    CheckStretch(values, index, lo, hi);
    if (SortDistinct(values, index, lo, hi)) return;
    Sorter(values, index).Sort(lo, hi);
}

int Split(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    CheckStretch(values, index, lo, hi);
    const double pivot = values[lo];
    int u = lo;
    for (int i = lo + 1; i <= hi; ++i) {
        if (values[i] < pivot) {
            ++u;
            std::swap(values[u], values[i]);
            std::swap(index[u], index[i]);
        }
    }
    std::swap(values[lo], values[u]);
    std::swap(index[lo], index[u]);
    return u;
}

} // namespace SortingRoutines
