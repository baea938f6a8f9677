#pragma once
// Sorting of Double arrays (used from index 1) with the permutation carried along, and the
// small permutation helpers built around it. Every routine works on the caller's arrays in
// place; element 0 is neither read nor moved.
//
// A permutation perm holds positions 1..n: perm(i) is the position, before sorting, of the
// value that ends at position i. Applying it to an array a sets a(i) to the old a(perm(i)).
#include <vector>

namespace Numerics {

// Sorts x ascending in place.
void OneSort(std::vector<double>& x);
// Whether no x(i + 1) is below x(i): what the sort leaves unchanged (NaN is below nothing).
bool NonDecreasing(const std::vector<double>& x);
// Sort x ascending in place and reorder the companions (same upper bound as x) alongside.
void SortXY(std::vector<double>& x, std::vector<double>& y);
void SortXYZ(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);
void SortXG(std::vector<double>& x, std::vector<int>& g);

// Sorts values ascending in place; perm is resized to n and set to the sorting permutation.
void Permutation(std::vector<double>& values, std::vector<int>& perm);
// As Permutation, but tied values keep the order they had (perm ascending within each run
// of ties), by the radix sort wherever it can take the values: what a plot's points and a
// rank's ties need, at a third of the comparison sort's time. With a NaN, or both 0 and -0,
// it sorts as Permutation does.
void StablePermutation(std::vector<double>& values, std::vector<int>& perm);
// As Permutation, then both arrays reversed: values end in DESCENDING order and perm(i) is the
// position before sorting of the i-th largest value (tied values in reverse Permutation order).
void PermutationAscending(std::vector<double>& values, std::vector<int>& perm);

// Apply perm to the target array in place; perm is left unchanged.
void PermuteDouble(const std::vector<int>& perm, std::vector<double>& x);
void PermuteInteger(const std::vector<int>& perm, std::vector<int>& g);

// Replaces perm by its inverse: inv(perm(i)) = i.
void InvertPermutation(std::vector<int>& perm);
// Resizes perm to upper bound n and sets perm(i) = i.
void IdentityPermutation(int n, std::vector<int>& perm);

// Sorts x descending in place by selection; the first of equal largest values moves forward.
void OneSortDescending(std::vector<double>& x);

} // namespace Numerics
