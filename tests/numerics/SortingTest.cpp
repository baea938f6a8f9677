/*
 * Checks the sorts of arrays used from index 1 together with the permutations they report and the
 * helpers that apply or invert those. Several sorts must reproduce the order of a plain recursive
 * quicksort, ties included, so the tests run a literal version of it on a copy of the same input
 * and compare values and index arrays. Since that order is not the stable one, the stable
 * permutation is held against std::stable_sort instead. Random inputs come from fixed seeds, which
 * makes a failing trial repeatable. Inputs too large for the plain recursion are checked only for
 * order, the untouched element 0 and a few known positions.
 */
#include "numerics/Sorting.h"
#include "numerics/SortingRoutines.h"

#include "common/LiteralQuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

// Arrays from index 1: element 0 is a sentinel that no routine may move.
constexpr double Sentinel = -999;
// Puts the sentinel in front of the items, so a comparison of whole vectors also notices a routine
// that moved or overwrote element 0.
std::vector<double> D(std::initializer_list<double> items)
{
    std::vector<double> v{Sentinel};
    v.insert(v.end(), items);
    return v;
}
// The integer counterpart, with a different value in element 0.
std::vector<int> I(std::initializer_list<int> items)
{
    std::vector<int> v{-7};
    v.insert(v.end(), items);
    return v;
}

using TestReference::LiteralDoQuickSort;
using TestReference::LiteralQuickSort;

// Same values bit for bit (so -0 and 0, and NaNs, are told apart from each other).
bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size()) return false;
    // Starts at element 0, so the sentinel is compared as well. Two NaNs match when their signs
    // do, since == between them would be false.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::signbit(a[i]) != std::signbit(b[i]) || (std::isnan(a[i]) != std::isnan(b[i])) ||
            (!std::isnan(a[i]) && a[i] != b[i]))
            return false;
    return true;
}

// index[k] is the input position of the value that ends at sorted[k], counted from 1.
struct SortCase {
    std::vector<double> input;
    std::vector<double> sorted;
    std::vector<int> index;
};

TEST(DoQuickSort, WorkedCasesFixTheOrderOfTies)
{
    // Ties need not keep their input order: in the first case the 1 from position 4 comes before
    // the 1 from position 2, which a stable sort would reverse.
    const std::vector<SortCase> cases = {
        {D({3, 1, 2, 1, 3}), D({1, 1, 2, 3, 3}), I({4, 2, 3, 1, 5})}, // later 1 first, 3s in order
        {D({2, 2, 1, 2, 2}), D({1, 2, 2, 2, 2}), I({3, 1, 2, 4, 5})},
        {D({5, 4, 3, 2, 1}), D({1, 2, 3, 4, 5}), I({5, 4, 3, 2, 1})},
        {D({1, 2, 2, 3}), D({1, 2, 2, 3}), I({1, 2, 3, 4})}, // already ascending: untouched
        {D({7}), D({7}), I({1})},
        {D({}), D({}), I({})},
    };
    for (const SortCase& c : cases) {
        std::vector<double> v = c.input;
        std::vector<int> idx = I({9, 9, 9, 9, 9, 9, 9, 9}); // stale contents are replaced
        SortingRoutines::DoQuickSort(v, idx);
        EXPECT_EQ(v, c.sorted);
        // Element 0 of the index is left out of the comparison, but it must exist even for the
        // empty array, as both ranges begin one past it. Comparing the rest also checks that the
        // nine stale elements were cut to the right length.
        EXPECT_EQ(std::vector<int>(idx.begin() + 1, idx.end()), std::vector<int>(c.index.begin() + 1, c.index.end()));
    }
}

// Sorts many inputs from a generator both ways and stops at the first difference.
template <class Generator>
void ExpectPlainRecursionOrder(int trials, unsigned seed, Generator make)
{
    // One generator runs through all the trials, so trial k depends on the draws of the trials
    // before it; to repeat a failure, run from the same seed up to that trial.
    std::mt19937 rng(seed);
    for (int trial = 0; trial < trials; ++trial) {
        std::vector<double> v = make(rng);
        // Copied before either sort runs, because both work in place.
        std::vector<double> expected = v;
        std::vector<int> expectedIndex;
        LiteralDoQuickSort(expected, expectedIndex);
        std::vector<int> index;
        SortingRoutines::DoQuickSort(v, index);
        ASSERT_TRUE(SameBits(v, expected)) << "trial " << trial;
        // Whole index arrays are compared, so element 0 must agree with the reference too.
        ASSERT_EQ(index, expectedIndex) << "trial " << trial;
    }
}

// Room for n values from index 1, with the sentinel in every element until the caller fills them;
// n = 0 leaves element 0 alone.
std::vector<double> Blank(int n) { return std::vector<double>(static_cast<std::size_t>(n) + 1, Sentinel); }

TEST(DoQuickSort, MatchesThePlainRecursionOnRandomTiedInput)
{
    ExpectPlainRecursionOrder(20000, 20261214, [](std::mt19937& rng) {
        // Lengths 0 to 13 with 1 to 6 distinct values: the small sizes cover the empty and
        // single-value arrays, and any array of more than 6 values must contain ties.
        const int n = static_cast<int>(rng() % 14);
        const unsigned distinct = 1 + rng() % 6;
        std::vector<double> v = Blank(n);
        for (int i = 1; i <= n; ++i) v[i] = static_cast<double>(rng() % distinct);
        // n > 0 is tested first because rng() % n would divide by zero. SameBits then shows where
        // the -0 ended among the zeros.
        if (n > 0 && rng() % 7 == 0) v[1 + rng() % n] = -0.0; // -0 ties with 0
        return v;
    });
}

TEST(DoQuickSort, MatchesThePlainRecursionOnReversedRuns)
{
    // Non-increasing input with ties, alone or after a few leading values: the stretches that
    // get their own linear-time layout.
    ExpectPlainRecursionOrder(20000, 99, [](std::mt19937& rng) {
        const int n = 1 + static_cast<int>(rng() % 16);
        std::vector<double> v = Blank(n);
        double level = 10;
        for (int i = 1; i <= n; ++i) {
            // The level falls by 1 or 2 about every third step and otherwise stays, which makes
            // runs of ties in a sequence that never rises.
            if (rng() % 3 == 0) level -= 1 + static_cast<double>(rng() % 2);
            v[i] = level;
        }
        const int lead = static_cast<int>(rng() % 3);
        // Overwrites up to two leading values with 0 to 11, so the reversed stretch may start
        // after values above or below it; i <= n guards arrays shorter than the lead.
        for (int i = 1; i <= lead && i <= n; ++i) v[i] = static_cast<double>(rng() % 12);
        return v;
    });
}

// Comparisons with NaN are false, so the result need not be ascending and depends on which
// comparisons are made and in what order. Only agreement with the reference can be checked, not
// sortedness.
TEST(DoQuickSort, MatchesThePlainRecursionWithNaN)
{
    ExpectPlainRecursionOrder(5000, 7, [](std::mt19937& rng) {
        const int n = 1 + static_cast<int>(rng() % 10);
        std::vector<double> v = Blank(n);
        for (int i = 1; i <= n; ++i) v[i] = (rng() % 4 == 0) ? std::nan("") : static_cast<double>(rng() % 4);
        return v;
    });
}

TEST(DoQuickSort, LongDistinctStretchesMatchThePlainRecursion)
{
    // Long enough for the radix sort: distinct values of every sign and size (one zero of
    // either sign, infinities, subnormals); and the same with a tie that only appears once
    // sorted (-0 against 0) or NaN at either end, which leave the order to the partitions.
    enum class Extra { None, SignedZeros, NaNFirst, NaNLast };
    for (const Extra extra : {Extra::None, Extra::SignedZeros, Extra::NaNFirst, Extra::NaNLast})
        ExpectPlainRecursionOrder(6, 5 + static_cast<unsigned>(extra), [extra](std::mt19937& rng) {
            // Lengths from 1024 to 6023.
            const int n = 1024 + static_cast<int>(rng() % 5000);
            std::vector<double> v = Blank(n);
            std::uniform_real_distribution<double> uniform(-1, 1);
            const double scales[] = {1e-310, 1e-3, 1, 1e5, 1e300};
            // The factor 1e-310 yields subnormals and 1e300 very large values, so magnitudes far
            // apart meet in one array.
            for (int i = 1; i <= n; ++i) v[i] = uniform(rng) * scales[rng() % 5];
            // The three special values pick their places independently, so a later one may
            // overwrite an earlier one.
            v[1 + rng() % n] = std::numeric_limits<double>::infinity();
            v[1 + rng() % n] = -std::numeric_limits<double>::infinity();
            v[1 + rng() % n] = rng() % 2 ? 0.0 : -0.0;
            // n / 2 is at least 512, so the two zeros never share a place. They are equal but
            // differ in sign, a tie that comparing neighbours in the input would not show.
            if (extra == Extra::SignedZeros) {
                v[1] = 0.0;
                v[n / 2] = -0.0;
            }
            // Set last, so that no earlier assignment can replace the NaN at either end.
            if (extra == Extra::NaNFirst) v[1] = std::nan("");
            if (extra == Extra::NaNLast) v[n] = std::nan("");
            return v;
        });
}

TEST(OneSort, LongArraysGiveThePlainRecursionsValues)
{
    // Long enough for the radix sort: ties, zeros of one sign, both zeros and NaN at either end
    // (which go to the comparison sort), reversed and organ-pipe shapes.
    std::mt19937 rng(31);
    const int n = 4000;
    // Each function gives the value for position i. The random ones share rng by reference, so the
    // data depend on the order in which the shapes and positions are visited; adding or moving a
    // shape changes the inputs after it.
    const std::vector<std::function<double(int)>> shapes = {
        [&](int) { return static_cast<double>(rng() % 50) - 25; },
        [&](int) { return rng() % 3 == 0 ? -0.0 : static_cast<double>(rng() % 9); },
        [&](int i) { return i == n ? 0.0 : (rng() % 3 == 0 ? -0.0 : static_cast<double>(rng() % 9)); },
        [&](int i) { return i == 1 ? std::nan("") : static_cast<double>(rng() % 1000); },
        [&](int i) { return i == n ? std::nan("") : static_cast<double>(rng() % 1000); },
        [&](int i) { return static_cast<double>(n - i) / 7; },
        [&](int i) { return static_cast<double>(std::min(i, n - i)); },
    };
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        std::vector<double> v = Blank(n);
        for (int i = 1; i <= n; ++i) v[i] = shapes[s](i);
        std::vector<double> expected = v;
        std::vector<int> index;
        // The index is needed for the call alone: OneSort reports no positions, so just the values
        // are compared.
        LiteralDoQuickSort(expected, index);
        Numerics::OneSort(v);
        // Ties between ordinary equal values cannot be seen without an index, but SameBits does
        // see the order of -0 and 0, and the places of NaN.
        EXPECT_TRUE(SameBits(v, expected)) << "shape " << s;
    }
}

// The stable permutation of long arrays (by radix where it can) against the stable order of
// the positions by value, on ties, sorted, reversed, organ-pipe and one-outlier inputs, at
// sizes that grow and shrink between calls so that each sort meets the room the last one
// left: larger, smaller, or taken by the sort of values alone in between.
TEST(StablePermutation, EqualsTheStableOrderOfThePositions)
{
    std::mt19937 rng(68);
    const std::vector<std::pair<const char*, std::function<double(int, int)>>> shapes = {
        {"ten values", [&](int, int) { return static_cast<double>(rng() % 10); }},
        {"distinct", [&](int, int) { return std::uniform_real_distribution<double>(-1, 1)(rng); }},
        {"sorted", [](int i, int) { return static_cast<double>(i); }},
        {"reversed with ties", [](int i, int n) { return static_cast<double>((n - i) / 3); }},
        {"organ pipe", [](int i, int n) { return static_cast<double>(std::min(i, n - i)); }},
        {"ascending, then one outlier", [](int i, int n) { return i < n ? static_cast<double>(i) : -1e9; }},
    };
    // Every shape runs at each size before the next size starts, so the large step down from 30000
    // to 1024 follows a full round of larger sorts.
    for (const int n : {5000, 1200, 30000, 1024, 5000}) {
        for (const auto& [name, shape] : shapes) {
            std::vector<double> v = Blank(n);
            for (int i = 1; i <= n; ++i) v[i] = shape(i, n);
            std::vector<int> expected(static_cast<std::size_t>(n));
            // expected is an ordinary vector from element 0 that holds positions from 1, hence the
            // i - 1 when it is compared with perm.
            for (int i = 0; i < n; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
            // The positions start in ascending order and are compared by value only, so a stable
            // sort leaves tied ones ascending. The comparison reads v, which must stay unsorted;
            // StablePermutation gets a copy.
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return v[a] < v[b]; });
            std::vector<double> values = v;
            std::vector<int> perm;
            Numerics::StablePermutation(values, perm);
            ASSERT_EQ(perm.size(), static_cast<std::size_t>(n) + 1) << name;
            for (int i = 1; i <= n; ++i) {
                ASSERT_EQ(perm[i], expected[static_cast<std::size_t>(i - 1)]) << name << ", n = " << n << ", at " << i;
                // Checks the sorted values against the permutation: slot i must hold the input
                // value from position perm[i].
                ASSERT_EQ(values[i], v[perm[i]]) << name << ", n = " << n << ", at " << i;
            }
            std::vector<double> alone = v;
            // Also puts a sort of values alone between two permutation sorts, besides checking
            // that both give the same values.
            Numerics::OneSort(alone);
            EXPECT_TRUE(SameBits(alone, values)) << name << ", n = " << n;
        }
    }
}

TEST(QuickSort, SortsOnlyTheGivenStretch)
{
    std::mt19937 rng(11);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<double> v(13, Sentinel);
        for (int i = 1; i <= 12; ++i) v[i] = static_cast<double>(rng() % 4);
        std::vector<int> idx(13);
        // Starts as the identity, so after the sort each entry tells which position its value came
        // from.
        for (int i = 0; i <= 12; ++i) idx[i] = i;
        const int lo = 1 + static_cast<int>(rng() % 12);
        // Draws hi from lo to 12. For lo = 12 the remainder is taken modulo 1, giving hi = 12, a
        // stretch of one value.
        const int hi = lo + static_cast<int>(rng() % static_cast<unsigned>(13 - lo));
        std::vector<double> ev = v;
        std::vector<int> ei = idx;
        LiteralQuickSort(ev, ei, lo, hi);
        SortingRoutines::QuickSort(v, idx, lo, hi);
        // Whole arrays are compared, so a change outside lo..hi that the reference does not make
        // fails as well.
        ASSERT_EQ(v, ev);
        ASSERT_EQ(idx, ei);
    }
}

TEST(QuickSort, RejectsAStretchOutsideTheArrays)
{
    std::vector<double> v = D({3, 2, 1});
    // Long enough for positions 1 and 2 only, while the stretch ends at 3: the index array has to
    // be checked along with the values.
    std::vector<int> shortIndex = I({1, 2});
    EXPECT_THROW(SortingRoutines::QuickSort(v, shortIndex, 1, 3), std::out_of_range);
    std::vector<int> idx = I({1, 2, 3});
    // Element 0 exists in memory but is no valid position, so a stretch starting there must be
    // refused. The call to Split below ends at 4, one past the last value.
    EXPECT_THROW(SortingRoutines::QuickSort(v, idx, 0, 3), std::out_of_range);
    EXPECT_THROW(SortingRoutines::Split(v, idx, 2, 4), std::out_of_range);
}

// Inputs that make the plain recursion nest once per element: they must sort without
// exhausting the stack and in reasonable time, with the exact tie order.
TEST(DoQuickSort, UnfavourableLargeInputs)
{
    const int n = 200000;
    std::vector<double> descending(n + 1, Sentinel), descendingPairs(n + 1, Sentinel), equal(n + 1, Sentinel),
        tenValues(n + 1, Sentinel), ascendingThenDrop(n + 1, Sentinel);
    for (int i = 1; i <= n; ++i) {
        descending[i] = n - i;
        // Integer division gives each value to two neighbours, ending in 1, 1, 0, 0.
        descendingPairs[i] = (n - i) / 2;
        equal[i] = 4.5;
        // 7919 ends in 9, so the last digits cycle through 9, 8, 7 down to 0. The largest product,
        // 1,583,800,000, still fits a 32-bit int; n above 271,181 would overflow it.
        tenValues[i] = (i * 7919) % 10;
        ascendingThenDrop[i] = i;
    }
    ascendingThenDrop[n] = 0; // one descent at the very end
    // Pointers let one loop sort the five arrays in place without copying them.
    for (std::vector<double>* v : {&descending, &descendingPairs, &equal, &tenValues, &ascendingThenDrop}) {
        std::vector<int> idx;
        SortingRoutines::DoQuickSort(*v, idx);
        for (int i = 2; i <= n; ++i) ASSERT_LE((*v)[i - 1], (*v)[i]);
        ASSERT_EQ((*v)[0], Sentinel);
    }
    std::vector<int> idx;
    std::vector<double> drop(n + 1);
    for (int i = 1; i <= n; ++i) drop[i] = i;
    drop[n] = 0;
    SortingRoutines::DoQuickSort(drop, idx);
    // The smallest value came from the last position, so that position leads and the others move
    // up one slot: slot 2 holds position 1 and slot n holds position n - 1.
    EXPECT_EQ(idx[1], n);
    EXPECT_EQ(idx[2], 1);
    EXPECT_EQ(idx[n], n - 1);
}

TEST(DoQuickSort, DescendingWithPairsOfTiesMatchesThePlainRecursion)
{
    // Reversed input with ties: no shortcut for distinct values applies. Small enough for the
    // plain recursion to serve as reference.
    const int n = 3000;
    std::vector<double> v(n + 1, Sentinel);
    // With n even the values are 1499, 1499, 1498, 1498 and so on down to 0, 0, so every value is
    // tied with exactly one neighbour.
    for (int i = 1; i <= n; ++i) v[i] = (n - i) / 2;
    std::vector<double> expected = v;
    std::vector<int> expectedIndex;
    LiteralDoQuickSort(expected, expectedIndex);
    std::vector<int> idx;
    SortingRoutines::DoQuickSort(v, idx);
    EXPECT_EQ(v, expected);
    EXPECT_EQ(idx, expectedIndex);
}

TEST(Permutation, SortsAndReportsWhereEachValueCameFrom)
{
    std::vector<double> v = D({3, 1, 2, 1, 3});
    std::vector<int> perm;
    Numerics::Permutation(v, perm);
    EXPECT_EQ(v, D({1, 1, 2, 3, 3}));
    // Compared in full, so element 0 of the permutation must be 0.
    EXPECT_EQ(perm, std::vector<int>({0, 4, 2, 3, 1, 5}));
}

// The result is the ascending sort read backwards, for values and permutation alike. For 3, 1, 2,
// 1, 3 the ascending permutation is 4, 2, 3, 1, 5 and its reverse 5, 1, 3, 2, 4.
TEST(PermutationAscending, LeavesValuesDescendingWithTiesReversed)
{
    struct Case {
        std::vector<double> input, values;
        std::vector<int> perm;
    };
    const std::vector<Case> cases = {
        {D({3, 1, 2, 1, 3}), D({3, 3, 2, 1, 1}), {5, 1, 3, 2, 4}},
        {D({3, 1, 2}), D({3, 2, 1}), {1, 3, 2}},
        {D({}), D({}), {}},
    };
    for (const Case& c : cases) {
        std::vector<double> v = c.input;
        std::vector<int> perm;
        Numerics::PermutationAscending(v, perm);
        EXPECT_EQ(v, c.values);
        // Skips element 0, which has to be there even when the input holds no values.
        EXPECT_EQ(std::vector<int>(perm.begin() + 1, perm.end()), c.perm);
    }
}

TEST(SortCompanions, FollowTheSortingPermutation)
{
    std::vector<double> x = D({1, 2, 3});
    std::vector<double> y = D({30, 10, 20});
    Numerics::SortXY(x, y);
    EXPECT_EQ(y, D({30, 10, 20})); // x already ascending: y untouched

    // Now x is out of order, so the sort swaps its two values and y must make the same swap.
    x = D({2, 1});
    y = D({10, 20});
    Numerics::SortXY(x, y);
    EXPECT_EQ(x, D({1, 2}));
    EXPECT_EQ(y, D({20, 10}));

    x = D({3, 1, 2, 1, 3});
    // y holds its own positions, so after the sort it spells out the permutation that was applied;
    // z then shows that the second companion got the same one.
    y = D({1, 2, 3, 4, 5});
    std::vector<double> z = D({10, 20, 30, 40, 50});
    Numerics::SortXYZ(x, y, z);
    EXPECT_EQ(y, D({4, 2, 3, 1, 5}));
    EXPECT_EQ(z, D({40, 20, 30, 10, 50}));

    x = D({3, 1, 2, 1, 3});
    std::vector<int> g = I({1, 2, 3, 4, 5});
    Numerics::SortXG(x, g);
    EXPECT_EQ(g, I({4, 2, 3, 1, 5}));

    std::vector<double> single = D({5});
    Numerics::OneSort(single);
    EXPECT_EQ(single, D({5}));
}

TEST(SortCompanions, MismatchedLengthsAreCaughtNotReadPast)
{
    // x needs reordering, so the sort cannot be skipped before the lengths matter.
    std::vector<double> x = D({3, 2, 1});
    std::vector<double> longer = D({1, 2, 3, 4});
    EXPECT_THROW(Numerics::SortXY(x, longer), std::out_of_range);
    std::vector<double> values = D({1, 2});
    // The permutation has the right length, but its entry 3 points past the two values.
    EXPECT_THROW(Numerics::PermuteDouble(I({1, 3}), values), std::out_of_range);
    // Entry 0 would land on element 0, which is outside the positions 1 to 2 a permutation may
    // name.
    std::vector<int> bad = I({2, 0});
    EXPECT_THROW(Numerics::InvertPermutation(bad), std::out_of_range);
}

TEST(Permutations, InvertApplyAndIdentity)
{
    std::vector<int> perm = I({3, 1, 2});
    Numerics::InvertPermutation(perm);
    // The inverse puts i at slot perm[i]: 3, 1, 2 sends 1 to slot 3, 2 to slot 1 and 3 to slot 2,
    // giving 2, 3, 1. Element 0 must keep its -7 for the comparison to hold, and a second
    // inversion restores the start.
    EXPECT_EQ(perm, I({2, 3, 1}));
    Numerics::InvertPermutation(perm);
    EXPECT_EQ(perm, I({3, 1, 2}));

    std::vector<int> id;
    Numerics::IdentityPermutation(4, id);
    // Here element 0 is set to 0, so each element equals its own index; such an array is its own
    // inverse.
    EXPECT_EQ(id, std::vector<int>({0, 1, 2, 3, 4}));
    Numerics::InvertPermutation(id);
    EXPECT_EQ(id, std::vector<int>({0, 1, 2, 3, 4}));

    std::vector<double> a = D({10, 20, 30});
    // Slot i receives the old value at position perm[i], so slot 1 takes the 30 from position 3. A
    // cycle of three tells the two directions apart: moving each value to slot perm[i] instead
    // would give 20, 30, 10.
    Numerics::PermuteDouble(I({3, 1, 2}), a);
    EXPECT_EQ(a, D({30, 10, 20}));
    std::vector<int> g = I({10, 20, 30});
    Numerics::PermuteInteger(I({2, 3, 1}), g);
    EXPECT_EQ(g, I({20, 30, 10}));

    // The inverse tells where each input position ended.
    std::vector<double> v = D({3, 1, 2, 1, 3});
    std::vector<int> order;
    Numerics::Permutation(v, order);
    Numerics::InvertPermutation(order);
    EXPECT_EQ(order, std::vector<int>({0, 4, 2, 3, 1, 5}));
}

TEST(OneSortDescending, SelectionMovesTheFirstLargestForward)
{
    // Covers equal largest values, a single value, no values, and a zero among negative numbers,
    // where the largest is not positive.
    const std::vector<std::pair<std::vector<double>, std::vector<double>>> cases = {
        {D({1, 3, 2, 3}), D({3, 3, 2, 1})},
        {D({5}), D({5})},
        {D({}), D({})},
        {D({-1, 0, -0.5}), D({0, -0.5, -1})},
    };
    for (const auto& [input, expected] : cases) {
        std::vector<double> v = input;
        Numerics::OneSortDescending(v);
        // The expected arrays carry the sentinel as well. At -999 it is smaller than every value
        // here, so a descending sort that included element 0 would move it and fail.
        EXPECT_EQ(v, expected);
    }
}

} // namespace
