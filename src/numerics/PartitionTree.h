#pragma once
// The first-pivot quicksort of SortingRoutines carried out on a balanced tree of the stretch
// instead of the array, for input on which the partitions come out lopsided. A partition then
// costs O(s log n), s the size of its smaller side, instead of the stretch's length, so every
// input sorts in O(n log^2 n) while values and index end exactly as the array recursion leaves
// them (the partition's rotation of the values at least as large as the pivot included).
#include <vector>

namespace SortingRoutines {

// Sorts values(lo..hi) ascending with index alongside, with the result of QuickSort.
void SortByPartitionTree(std::vector<double>& values, std::vector<int>& index, int lo, int hi);

} // namespace SortingRoutines
