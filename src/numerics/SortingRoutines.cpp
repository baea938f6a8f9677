#include "numerics/SortingRoutines.h"

#include "numerics/Arrays.h"
#include "numerics/PartitionTree.h"
#include "numerics/RadixSort.h"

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
//   is unique, so any O(n log n) sort gives the identical answer (a radix sort for long
//   stretches, RadixSort.h);
// - the smaller of the two stretches is sorted by recursion and the larger in the loop, so the
//   stack depth stays below log2(n) (the stretches are disjoint, so the order does not matter);
// - a non-decreasing run followed by one more value (ascending data with ties and one smaller
//   value appended) is laid out in one pass, worked out at SortRunThenOne;
// - a stretch still unsorted after 2 log2(n) partitions on the array (lopsided ones: organ
//   pipes, V shapes, trends with noise) is handed to the partition tree (PartitionTree.h),
//   which carries out the same partitions in O(n log^2 n) on every input.

namespace SortingRoutines {

namespace {

thread_local long long visits = 0;

void CheckStretch(const std::vector<double>& values, const std::vector<int>& index, int lo, int hi)
{
    if (lo <= hi && (lo < 1 || hi > UBound(values) || hi > UBound(index)))
        throw std::out_of_range("SortingRoutines: stretch outside the arrays");
}

// Whether an evenly spaced sample of the stretch already holds two equal values (or a NaN):
// then the stretch has ties and sorting it whole only to find them would be wasted.
bool SampleHasTie(const std::vector<double>& values, int lo, int hi)
{
    constexpr int sampleSize = 4096;
    const long long length = static_cast<long long>(hi) - lo + 1;
    std::vector<double> sample;
    for (int k = 0; k < sampleSize && k < length; ++k) {
        const double v = values[static_cast<std::size_t>(lo + length * k / std::min<long long>(sampleSize, length))];
        if (std::isnan(v)) return true; // no ordinary sort for NaN either; and std::sort must not meet it
        sample.push_back(v);
    }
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
    if (hi - lo + 1 >= RadixLength) return RadixSort::SortDistinct(values, index, lo, hi);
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
    std::size_t runCount = 1;
    for (int i = lo; i < hi; ++i) {
        if (!(values[i] >= values[i + 1])) return false;
        if (values[i] != values[i + 1]) ++runCount;
    }
    if (runCount == static_cast<std::size_t>(hi - lo + 1)) { // strictly decreasing: one answer
        std::reverse(values.begin() + lo, values.begin() + hi + 1);
        std::reverse(index.begin() + lo, index.begin() + hi + 1);
        return true;
    }

    const std::vector<double> v(values.begin() + lo, values.begin() + hi + 1);
    const std::vector<int> x(index.begin() + lo, index.begin() + hi + 1);
    struct Run {
        int start;
        int length;
    };
    std::vector<Run> runs; // over v and x, from 0
    runs.reserve(runCount);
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

// values(lo..hi - 1) non-decreasing, then x = values(hi): with the first run value r as pivot,
// either x is not below it and r stays first, or x goes first, r second, and the partition's
// queue turns once, so the second run value moves behind the rest of the run: the same shape
// again, two values shorter, with that value as the new x. Returns false, changing nothing,
// when the stretch is not of that shape (NaN in the run included).
bool SortRunThenOne(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    for (int i = lo; i + 1 < hi; ++i)
        if (!(values[i] <= values[i + 1])) return false;
    double x = values[hi];
    int xIndex = index[hi];
    int w = lo; // the next place to fill, always the place of the next run value
    while (w < hi) {
        if (!(x < values[w])) {
            ++w;
            continue;
        }
        const double r = values[w];
        const int rIndex = index[w];
        if (w + 1 == hi) { // r was the last of the run
            values[w] = x;
            index[w] = xIndex;
            values[hi] = r;
            index[hi] = rIndex;
            return true;
        }
        const double next = values[w + 1];
        const int nextIndex = index[w + 1];
        values[w] = x;
        index[w] = xIndex;
        values[w + 1] = r;
        index[w + 1] = rIndex;
        x = next;
        xIndex = nextIndex;
        w += 2; // the rest of the run stays where it is, up to hi - 1
        if (w >= hi) break;
    }
    values[hi] = x;
    index[hi] = xIndex;
    return true;
}

class Sorter {
public:
    Sorter(std::vector<double>& values, std::vector<int>& index)
        : values_(values), index_(index), suffixMin_(values.size() + 1) {}

    void Sort(int lo, int hi) { Sort(lo, hi, PartitionsAllowed(hi - lo + 1)); }

private:
    // Partitions on the array that a stretch of this length may take before it goes to the
    // partition tree: enough for any reasonably balanced input.
    static int PartitionsAllowed(int length)
    {
        int allowed = 8;
        for (long long n = length; n > 1; n /= 2) allowed += 2;
        return allowed;
    }

    void Sort(int lo, int hi, int allowed)
    {
        while (lo < hi) {
            CountVisits(hi - lo + 1);
            lo = SkipSettled(lo, hi);
            if (lo >= hi || SortNonIncreasing(values_, index_, lo, hi) || SortRunThenOne(values_, index_, lo, hi) ||
                SortValley(lo, hi, allowed))
                return;
            if (--allowed < 0) {
                SortByPartitionTree(values_, index_, lo, hi);
                return;
            }
            const int p = Split(values_, index_, lo, hi);
            if (p - lo < hi - p) {
                Sort(lo, p - 1, allowed);
                lo = p + 1;
            } else {
                Sort(p + 1, hi, allowed);
                hi = p - 1;
            }
        }
    }

    // A stretch of the shape x, then a non-increasing run D, then a non-decreasing run A (a V
    // shape, and the left stretches an organ pipe leaves), no NaN. With x as pivot, the values
    // not below it are a prefix DB of D and a suffix AB of A; the partition's queue holds DB
    // first, turns once for each of the k values below the pivot (the rest DS of D, the prefix
    // AS of A), and takes AB at its back. So the right side is DB rotated by k mod |DB|, then
    // AB; the left side is the last value below the pivot, then the others in their order: the
    // same shape again, with x the last of AS (or of DS when AS is empty). Each partition
    // costs two binary searches and its right side, instead of the stretch's length.
    bool SortValley(int lo, int hi, int allowed)
    {
        constexpr int shortStretch = 64;
        if (hi - lo < shortStretch) return false;
        for (int i = lo; i <= hi; ++i)
            if (std::isnan(values_[i])) return false;
        int i = lo + 1;
        while (i < hi && values_[i] >= values_[i + 1]) ++i;
        for (int j = i + 1; j < hi; ++j)
            if (!(values_[j] <= values_[j + 1])) return false;

        // The stretch, read from copies while the array receives the result.
        const std::vector<double> v(values_.begin() + lo, values_.begin() + hi + 1);
        const std::vector<int> x(index_.begin() + lo, index_.begin() + hi + 1);
        int pivot = 0;                      // the stretch's first element, in v
        int dFrom = 1, dTo = i - lo + 1;    // D = v[dFrom, dTo)
        int aFrom = dTo, aTo = hi - lo + 1; // A = v[aFrom, aTo)
        int at = lo;                        // the stretch's first position in the array
        for (;;) {
            const int dLength = dTo - dFrom, aLength = aTo - aFrom;
            const double p = v[static_cast<std::size_t>(pivot)];
            const auto put = [&](int position, int from) {
                values_[position] = v[static_cast<std::size_t>(from)];
                index_[position] = x[static_cast<std::size_t>(from)];
            };
            // D below the pivot from dMiddle on; A below it up to aMiddle.
            int dMiddle = dFrom, aMiddle = aFrom;
            for (int step = dLength; step > 0; step /= 2)
                while (dMiddle + step <= dTo && v[static_cast<std::size_t>(dMiddle + step - 1)] >= p) dMiddle += step;
            for (int step = aLength; step > 0; step /= 2)
                while (aMiddle + step <= aTo && v[static_cast<std::size_t>(aMiddle + step - 1)] < p) aMiddle += step;
            const int k = (dTo - dMiddle) + (aMiddle - aFrom);
            if (k == 0) { // the pivot stays first; the next value of D (or A) takes its place
                put(at++, pivot);
                if (dLength > 0) pivot = dFrom++;
                else if (aLength > 0) pivot = aFrom++;
                else return true;
                continue;
            }
            put(at + k, pivot);
            const int dbLength = dMiddle - dFrom;
            int to = at + k + 1;
            for (int t = 0; t < dbLength; ++t) put(to++, dFrom + (t + k % dbLength) % dbLength);
            for (int t = aMiddle; t < aTo; ++t) put(to++, t);
            if (to - 1 > at + k + 1) Sort(at + k + 1, to - 1, allowed);
            // The left side: the last value below the pivot first.
            if (aMiddle > aFrom) {
                pivot = aMiddle - 1;
                aTo = aMiddle - 1;
            } else {
                pivot = dTo - 1;
                aTo = aFrom;
                dTo = dTo - 1;
            }
            dFrom = dMiddle;
            if (k == 1) {
                put(at, pivot);
                return true;
            }
        }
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
    CountVisits(hi - lo + 1);
    if (SortNonIncreasing(values, index, lo, hi) || SortDistinct(values, index, lo, hi)) return;
    Sorter(values, index).Sort(lo, hi);
}

long long ValuesVisited() { return visits; }

void CountVisits(long long count) { visits += count; }

int Split(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    CheckStretch(values, index, lo, hi);
    CountVisits(hi - lo);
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
