#pragma once
// Reads a frozen table of reference values from tests/fixtures: lines starting with '#' are
// comments, the first other line names the columns, and every further line holds one number
// per column, separated by blanks.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class FrozenTable {
public:
    explicit FrozenTable(const std::string& relativePath)
    {
        const std::string path = std::string(TAVRIN_FIXTURES) + "/" + relativePath;
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string word;
            if (columns_.empty()) {
                while (words >> word) columns_.push_back(word);
                continue;
            }
            std::vector<double> row;
            while (words >> word) row.push_back(Parse(word, path));
            if (row.size() != columns_.size()) throw std::runtime_error("ragged row in " + path);
            rows_.push_back(std::move(row));
        }
    }

    std::size_t Rows() const { return rows_.size(); }

    double operator()(std::size_t row, const std::string& column) const
    {
        for (std::size_t c = 0; c < columns_.size(); ++c)
            if (columns_[c] == column) return rows_.at(row).at(c);
        throw std::runtime_error("no column " + column);
    }

    int Int(std::size_t row, const std::string& column) const { return static_cast<int>((*this)(row, column)); }

private:
    static double Parse(const std::string& word, const std::string& path)
    {
        double value = 0.0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Subnormal values come back as out of range; strtod reads them (and R writes no others).
        if (error == std::errc::result_out_of_range) return std::strtod(word.c_str(), nullptr);
        if (error != std::errc() || end != word.data() + word.size())
            throw std::runtime_error("bad number " + word + " in " + path);
        return value;
    }

    std::vector<std::string> columns_;
    std::vector<std::vector<double>> rows_;
};
