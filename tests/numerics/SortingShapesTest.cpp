// The index-carrying sort on the shapes that make a first-element-pivot quicksort quadratic,
// checked against the plain recursion (tests/common/LiteralQuickSort.h) at sizes it can still
// run, and its work counted at sizes where a quadratic sort would take minutes.
#include "numerics/SortingRoutines.h"

#include "common/LiteralQuickSort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Shape = std::function<double(int i, int n, std::mt19937& rng)>;

struct NamedShape {
    std::string name;
    Shape value;
};

std::vector<NamedShape> Shapes()
{
    const auto noise = [](std::mt19937& rng, int amplitude) {
        return static_cast<double>(std::uniform_int_distribution<int>(0, amplitude)(rng));
    };
    std::vector<NamedShape> shapes = {
        {"ascending with ties, then one smaller", [](int i, int n, std::mt19937&) { return i < n ? (i - 1) / 2 : -1.0; }},
        {"ascending, then one smaller", [](int i, int n, std::mt19937&) { return i < n ? i : 0.5; }},
        {"organ pipe", [](int i, int n, std::mt19937&) { return i <= n / 2 ? i : n - i + 1; }},
        {"organ pipe with ties", [](int i, int n, std::mt19937&) { return (i <= n / 2 ? i : n - i + 1) / 3; }},
        {"V shape", [](int i, int n, std::mt19937&) { return i <= n / 2 ? n / 2 - i : i - n / 2; }},
        {"descending, then one larger", [](int i, int n, std::mt19937&) { return i < n ? n - i : n + 5.0; }},
        {"sawtooth", [](int i, int, std::mt19937&) { return i % 97; }},
    };
    for (const int amplitude : {1, 10, 100}) {
        const std::string a = std::to_string(amplitude);
        shapes.push_back({"ascending trend with noise " + a + "x its step",
                          [noise, amplitude](int i, int, std::mt19937& rng) { return i + noise(rng, amplitude); }});
        shapes.push_back({"descending trend with noise " + a + "x its step",
                          [noise, amplitude](int i, int n, std::mt19937& rng) { return n - i + noise(rng, amplitude); }});
    }
    return shapes;
}

std::vector<double> Fill(const Shape& shape, int n)
{
    std::mt19937 rng(7);
    std::vector<double> v(static_cast<std::size_t>(n) + 1, -999.0);
    for (int i = 1; i <= n; ++i) v[static_cast<std::size_t>(i)] = shape(i, n, rng);
    return v;
}

} // namespace

TEST(SortingShapes, MatchThePlainRecursion)
{
    for (const NamedShape& shape : Shapes()) {
        for (const int n : {5, 100, 2500}) {
            std::vector<double> expected = Fill(shape.value, n);
            std::vector<double> actual = expected;
            std::vector<int> expectedIndex, actualIndex;
            TestReference::LiteralDoQuickSort(expected, expectedIndex);
            SortingRoutines::DoQuickSort(actual, actualIndex);
            EXPECT_EQ(actual, expected) << shape.name << ", n = " << n;
            EXPECT_EQ(actualIndex, expectedIndex) << shape.name << ", n = " << n;
        }
    }
}

// At 200,000 values the plain recursion passes over about n^2 / 2 = 2e10 values on each of
// these shapes; the sort passes over at most 5.1 n log2 n of them (1.8e7, the noisy trends).
// The bound, 10 n log2 n (3.5e7), is counted, not timed: a loaded machine cannot fail it, and
// a sort that passes over a stretch once per element fails it 500-fold.
TEST(SortingShapes, LargeInputsTakeNLogNWork)
{
    const int n = 200000;
    const double bound = 10.0 * n * std::log2(n);
    for (const NamedShape& shape : Shapes()) {
        std::vector<double> v = Fill(shape.value, n);
        std::vector<int> index;
        const long long before = SortingRoutines::ValuesVisited();
        SortingRoutines::DoQuickSort(v, index);
        const long long visited = SortingRoutines::ValuesVisited() - before;
        ASSERT_EQ(v.size(), static_cast<std::size_t>(n) + 1);
        for (int i = 2; i <= n; ++i) ASSERT_LE(v[static_cast<std::size_t>(i - 1)], v[static_cast<std::size_t>(i)]) << shape.name;
        EXPECT_LT(static_cast<double>(visited), bound) << shape.name;
        std::cout << shape.name << ": " << visited << " values visited\n";
    }
}
