#pragma once
// The frozen R values of tests/fixtures/plots/scatter/scatter-reference.txt (made by the R
// script beside it): one named row of comma-separated numbers per line.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ScatterTest {

inline std::string FixturePath(const std::string& name) { return std::string(TAVRIN_FIXTURES "/plots/scatter/") + name; }

class Reference {
public:
    static const Reference& Get()
    {
        static const Reference reference(FixturePath("scatter-reference.txt"));
        return reference;
    }
    // The row from index 0.
    const std::vector<double>& Raw(const std::string& name) const
    {
        const auto found = rows_.find(name);
        if (found == rows_.end()) throw std::runtime_error("no reference row " + name);
        return found->second;
    }
    // The row as an array used from index 1.
    std::vector<double> Array(const std::string& name) const
    {
        std::vector<double> a{0.0};
        const std::vector<double>& raw = Raw(name);
        a.insert(a.end(), raw.begin(), raw.end());
        return a;
    }

private:
    explicit Reference(const std::string& path)
    {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("missing fixture " + path);
        std::string line;
        while (std::getline(file, line)) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            std::vector<double>& row = rows_[line.substr(0, tab)];
            std::stringstream values(line.substr(tab + 1));
            std::string value;
            while (std::getline(values, value, ',')) row.push_back(std::stod(value));
        }
    }
    std::map<std::string, std::vector<double>> rows_;
};

// Relative agreement |a - b| <= tolerance * max(1, |b|).
inline ::testing::AssertionResult Near(double a, double b, double tolerance)
{
    if (std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " against " << b << " (tolerance " << tolerance << ")";
}

} // namespace ScatterTest
