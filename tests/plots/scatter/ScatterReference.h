#pragma once
// The frozen R values of tests/fixtures/plots/scatter/scatter-reference.txt (made by the R
// script beside it), fixture paths, and small helpers of the bivariate plots tests.
#include "numerics/ReferenceValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace ScatterTest {

inline std::string FixturePath(const std::string& name) { return std::string(TAVRIN_FIXTURES "/plots/scatter/") + name; }

inline const ReferenceValues& Reference() { return ReferenceValues::Get("../plots/scatter/scatter-reference.txt"); }

// Relative agreement |a - b| <= tolerance * max(1, |b|).
inline ::testing::AssertionResult Near(double a, double b, double tolerance)
{
    if (std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " against " << b << " (tolerance " << tolerance << ")";
}

// The values as an array used from index 1.
inline std::vector<double> Items(std::initializer_list<double> values)
{
    std::vector<double> a{0.0};
    a.insert(a.end(), values);
    return a;
}

} // namespace ScatterTest
