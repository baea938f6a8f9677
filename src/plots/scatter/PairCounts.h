#pragma once
// The counts of the pairs a curve or a density of the bivariate plots is made of: with the
// data set's counts in force, each pair stands for its row's count of alike observations and
// the pairs of rows counted 0 are left out; without, each pair counts once. Every curve,
// band and density made of them is that of the table with each row repeated its count
// times, found with the counts as weights, never by repeating a pair.
#include "model/Extraction.h"
#include "plots/univariate/ValueCounts.h"

class DataModel;

namespace ScatterCurves {

// Element i the count of pair i, from index 1; element 0 alone (or nothing) while each pair
// counts once (Univariate::CountOf, ObservationsOf read it).
using PairCounts = Univariate::ValueCounts;

// Leaves out of pairs those whose rows the data set counts 0 and gives the count of each pair
// kept; element 0 alone, the pairs untouched, when the data set names no counts.
PairCounts KeepCountedPairs(const DataModel& data, Extraction::Pairs& pairs);

} // namespace ScatterCurves
