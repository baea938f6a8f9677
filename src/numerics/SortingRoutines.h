#pragma once
// The quicksort engine under every sort of the numerical library: a first-element-pivot
// partition that sorts a Double array (from index 1) ascending in place and carries an Int32
// index array along. The order in which tied values leave the partition is part of the
// contract (the data model orders levels of equal count by it).
#include <vector>

namespace SortingRoutines {

// From this length on a radix sort (RadixSort.h) costs less than the comparisons, where it
// gives the same result.
constexpr int RadixLength = 1024;

// Resizes index to the upper bound n of values and sets index(i) = i; unless values is
// already non-decreasing, sorts values(1..n) ascending with index reordered alongside.
void DoQuickSort(std::vector<double>& values, std::vector<int>& index);

// Sorts values(lo..hi) ascending, index alongside. Nothing happens when lo >= hi.
void QuickSort(std::vector<double>& values, std::vector<int>& index, int lo, int hi);

// Partitions values(lo..hi) around values(lo): smaller values to its left, values at least as
// large to its right. Returns the pivot's final position.
int Split(std::vector<double>& values, std::vector<int>& index, int lo, int hi);

// The values the sort's passes over a stretch have looked at on this thread so far (the
// checks for a settled, sorted or reversed stretch, the partitions on the array and those the
// partition tree makes in an array): the work that grows with the square of n when a stretch
// is passed over once per element, counted so that a test can bound it without a clock.
long long ValuesVisited();
void CountVisits(long long count);

} // namespace SortingRoutines
