#pragma once
// Reads a reference file of tests/fixtures/numerics (matrix-fits-reference.txt unless named):
// one key and its numbers per line, frozen from R by the make-*.R script beside it. A matrix is stored as its two
// dimensions, then its entries by rows.
#include "numerics/Matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class ReferenceValues {
public:
    static const ReferenceValues& Get(const std::string& file = "matrix-fits-reference.txt")
    {
        static std::map<std::string, ReferenceValues> loaded;
        auto found = loaded.find(file);
        if (found == loaded.end())
            found = loaded.emplace(file, ReferenceValues(std::string(TAVRIN_FIXTURES) + "/numerics/" + file)).first;
        return found->second;
    }

    // The numbers of key, plain (element 0 is the first number).
    const std::vector<double>& Raw(const std::string& key) const
    {
        const auto found = values_.find(key);
        if (found == values_.end()) throw std::runtime_error("no reference value " + key);
        return found->second;
    }
    // The numbers of key as an array used from index 1.
    std::vector<double> Array(const std::string& key) const
    {
        std::vector<double> a{0.0};
        const std::vector<double>& raw = Raw(key);
        a.insert(a.end(), raw.begin(), raw.end());
        return a;
    }
    double Number(const std::string& key) const { return Raw(key).at(0); }
    Matrix MatrixOf(const std::string& key) const
    {
        const std::vector<double>& raw = Raw(key);
        const int rows = static_cast<int>(raw.at(0)), columns = static_cast<int>(raw.at(1));
        Matrix m(rows, columns);
        for (int i = 1; i <= rows; ++i)
            for (int j = 1; j <= columns; ++j) m.Cell(i, j) = raw.at(static_cast<std::size_t>(2 + (i - 1) * columns + (j - 1)));
        return m;
    }

private:
    explicit ReferenceValues(const std::string& path)
    {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string key;
            if (!(fields >> key)) continue;
            std::vector<double>& v = values_[key];
            for (std::string number; fields >> number;) v.push_back(std::stod(number));
        }
    }
    std::map<std::string, std::vector<double>> values_;
};

// Entries 1..Rows x 1..Columns of two matrices agree within a relative tolerance.
inline void ExpectMatrixNear(const Matrix& actual, const Matrix& expected, double relative, const std::string& what)
{
    ASSERT_EQ(actual.Rows, expected.Rows) << what;
    ASSERT_EQ(actual.Columns, expected.Columns) << what;
    for (int i = 1; i <= expected.Rows; ++i)
        for (int j = 1; j <= expected.Columns; ++j) {
            const double e = expected.Cell(i, j);
            EXPECT_NEAR(actual.Cell(i, j), e, relative * std::max(1.0, std::abs(e))) << what << " (" << i << ", " << j << ")";
        }
}

// Items 1..n of two arrays used from index 1 agree within a relative tolerance.
inline void ExpectArrayNear(const std::vector<double>& actual, const std::vector<double>& expected, double relative,
                            const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], relative * std::max(1.0, std::abs(expected[i]))) << what << " item " << i;
}
