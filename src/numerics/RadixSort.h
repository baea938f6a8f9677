#pragma once
// A radix sort of Double values (used from index 1) on their bits, for long arrays: byte by
// byte from the most significant, each group of equal leading bytes sorted on its own (so
// that after the first bytes the work stays in the caches), short groups by insertion. About
// twice as fast as comparisons at a hundred thousand values. Each sort gives exactly what the
// comparison sort of SortingRoutines.h gives where it says so, and otherwise returns false
// having changed nothing: with a NaN (which compares with nothing), or with both 0 and -0
// (equal values, which the comparison sort leaves in an order of its own). A sort takes the
// room its items pass through once, and keeps up to 32 MB of it for the thread's next sort.
#include <cstdint>
#include <vector>

namespace RadixSort {

// Sorts values(lo..hi) ascending with index alongside and returns true when no value is NaN
// and no two compare equal: then the sorted order, index included, is the only one.
bool SortDistinct(std::vector<double>& values, std::vector<int>& index, int lo, int hi);

// Sorts values(1..n) ascending: the same values, bit for bit, in the same places as any
// ascending sort, when there is no NaN and not both zeros.
bool SortValues(std::vector<double>& values);

// As SortValues, with order resized to n and set to a sorting permutation (order(i) = the
// position before sorting of the value now at i) in which tied values keep their order.
bool SortStable(std::vector<double>& values, std::vector<int>& order);

// A double's bits as an unsigned key in the doubles' order: -0 just before 0, infinities at
// the ends, and a NaN beyond them on the side of its sign bit.
std::uint64_t OrderedKey(double v);

// Items 0 .. keys.size() - 1 in ascending order of their keys, equal keys in item order:
// order[i] is the item that comes i-th. A radix sort from the least significant digit, 11
// bits a pass; a pass over a digit that no two keys differ in is skipped (ranks below 2^22
// take two passes). Long arrays are counted and scattered in blocks on all cores.
std::vector<int> StableOrder(const std::vector<std::uint64_t>& keys);

} // namespace RadixSort
