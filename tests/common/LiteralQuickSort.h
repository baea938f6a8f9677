#pragma once
// The first-pivot quicksort written out exactly as the sorting order is defined: plain
// recursion, no shortcuts. Tests use it on small inputs as the reference for the order of
// tied values. Arrays are used from index 1.
#include <utility>
#include <vector>

namespace TestReference {

inline int LiteralSplit(std::vector<double>& v, std::vector<int>& idx, int lo, int hi)
{
    const double pivot = v[lo];
    int u = lo;
    for (int i = lo + 1; i <= hi; ++i)
        if (v[i] < pivot) {
            ++u;
            std::swap(v[u], v[i]);
            std::swap(idx[u], idx[i]);
        }
    std::swap(v[lo], v[u]);
    std::swap(idx[lo], idx[u]);
    return u;
}

inline void LiteralQuickSort(std::vector<double>& v, std::vector<int>& idx, int lo, int hi)
{
    if (lo < hi) {
        const int p = LiteralSplit(v, idx, lo, hi);
        LiteralQuickSort(v, idx, lo, p - 1);
        LiteralQuickSort(v, idx, p + 1, hi);
    }
}

// Sets idx to the identity, then sorts unless v is already in ascending order.
inline void LiteralDoQuickSort(std::vector<double>& v, std::vector<int>& idx)
{
    const int n = static_cast<int>(v.size()) - 1;
    idx.assign(v.size(), 0);
    for (int i = 1; i <= n; ++i) idx[i] = i;
    int descents = 0;
    for (int j = 1; j < n; ++j)
        if (v[j + 1] < v[j]) ++descents;
    if (descents > 0) LiteralQuickSort(v, idx, 1, n);
}

} // namespace TestReference
