/*
 * Sorts arrays used from index 1 and carries companion arrays along. The sort reports a
 * permutation whose entry i is the input position of the value now at i, and the companions are
 * then rearranged by it. Long arrays may go by radix sort, with the comparison sort taking over
 * whenever radix declines.
 */
#include "numerics/Sorting.h"

#include "numerics/Arrays.h"
#include "numerics/RadixSort.h"
#include "numerics/SortingRoutines.h"

#include <stdexcept>
#include <utility>

namespace Numerics {

namespace {

// Applies perm to target in place: target(i) = old target(perm(i)), i = 1..n of the target.
template <class T>
void Permute(const std::vector<int>& perm, std::vector<T>& target)
{
    const int n = UBound(target);
    if (n >= 1 && UBound(perm) < n)
        throw std::out_of_range("Numerics: permutation shorter than its target");
    // Reading from a copy keeps values that are overwritten before their turn: perm (3, 1, 2)
    // turns (a, b, c) into (c, a, b).
    const std::vector<T> scratch = target;
    for (int i = 1; i <= n; ++i) {
        const int from = perm[i];
        if (from < 1 || from > n) throw std::out_of_range("Numerics: permutation entry out of range");
        target[i] = scratch[from];
    }
}

} // namespace

// Ties pass, and so does a NaN beside any value, since comparisons with it are false. Fewer than
// two values count as sorted.
bool NonDecreasing(const std::vector<double>& x)
{
    for (int i = 1; i < UBound(x); ++i)
        if (x[i + 1] < x[i]) return false;
    return true;
}

void OneSort(std::vector<double>& x)
{
    // Long arrays by radix, which gives the same values in the same places (see RadixSort.h),
    // unless they are sorted already, which the comparison sort finds in one pass.
    if (UBound(x) >= SortingRoutines::RadixLength && !NonDecreasing(x) && RadixSort::SortValues(x)) return;
    std::vector<int> index;
    SortingRoutines::DoQuickSort(x, index);
}

// Pairs (x(i), y(i)) stay together, so y should have the same upper bound as x.
void SortXY(std::vector<double>& x, std::vector<double>& y)
{
    std::vector<int> index;
    SortingRoutines::DoQuickSort(x, index);
    PermuteDouble(index, y);
}

void SortXYZ(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z)
{
    std::vector<int> index;
    SortingRoutines::DoQuickSort(x, index);
    PermuteDouble(index, y);
    PermuteDouble(index, z);
}

void SortXG(std::vector<double>& x, std::vector<int>& g)
{
    std::vector<int> index;
    SortingRoutines::DoQuickSort(x, index);
    PermuteInteger(index, g);
}

void Permutation(std::vector<double>& values, std::vector<int>& perm)
{
    SortingRoutines::DoQuickSort(values, perm);
}

// SortStable returns false with values unchanged, so the comparison sort then starts from the
// original input.
void StablePermutation(std::vector<double>& values, std::vector<int>& perm)
{
    // Sorted already: the identity, which is stable, found in one pass.
    if (NonDecreasing(values) || !RadixSort::SortStable(values, perm)) SortingRoutines::DoQuickSort(values, perm);
}

void PermutationAscending(std::vector<double>& values, std::vector<int>& perm)
{
    Permutation(values, perm);
    const int n = UBound(values);
    // Swapping both arrays in step leaves the largest value first and keeps each entry of perm
    // with its value. With n = 5 places 1 and 5, then 2 and 4, trade and 3 stays.
    for (int i = 1, j = n; i < j; ++i, --j) {
        std::swap(values[i], values[j]);
        std::swap(perm[i], perm[j]);
    }
}

void PermuteDouble(const std::vector<int>& perm, std::vector<double>& x) { Permute(perm, x); }

void PermuteInteger(const std::vector<int>& perm, std::vector<int>& g) { Permute(perm, g); }

// Turns "which input stands at place i" into "at which place input i stands": (3, 1, 2) becomes
// (2, 3, 1). perm is written only after every entry has passed the range check, so a throw leaves
// it as it was.
void InvertPermutation(std::vector<int>& perm)
{
    const int n = UBound(perm);
    std::vector<int> scratch;
    Redim(scratch, n);
    for (int i = 1; i <= n; ++i) {
        const int to = perm[i];
        if (to < 1 || to > n) throw std::out_of_range("Numerics: permutation entry out of range");
        scratch[to] = i;
    }
    for (int i = 1; i <= n; ++i) perm[i] = scratch[i];
}

void IdentityPermutation(int n, std::vector<int>& perm)
{
    Redim(perm, n);
    for (int i = 1; i <= n; ++i) perm[i] = i;
}

// Selection sort in place: pass i moves the largest of x(i..n) to i, the first one among equals.
// The comparisons grow with the square of n.
void OneSortDescending(std::vector<double>& x)
{
    const int n = UBound(x);
    for (int i = 1; i <= n - 1; ++i) {
        double m = x[i];
        int k = i;
        for (int j = i + 1; j <= n; ++j) {
            if (m < x[j]) {
                m = x[j];
                k = j;
            }
        }
        x[k] = x[i];
        x[i] = m;
    }
}

} // namespace Numerics
