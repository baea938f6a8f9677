#pragma once
// The values of a split extraction gathered by level in one pass: what a per-level
// extraction gives (the level's values in row order with their observations), without a
// pass over the data window per level, and without storage of its own per level (a
// counting sort into one array): half a million levels of two values each are a million
// allocations as lists of their own.
#include <vector>

namespace Univariate {

struct LevelValues {
    std::vector<double> Values{0.0};  // from index 1, in row order
    std::vector<int> Observations{0}; // the observation of each value
};

// Every level's values in one array, level after level.
class LevelRuns {
public:
    // Values x(i) whose level codes(i) is in 1..levels, with their observations rows(i),
    // visited in the order i = visit(1), visit(2), ... (a permutation of 1..n; empty: 1..n),
    // each level keeping the order of its visits.
    LevelRuns(const std::vector<double>& x, const std::vector<int>& codes, const std::vector<int>& rows, int levels,
              const std::vector<int>& visit = {});

    int Levels() const { return static_cast<int>(start_.size()) - 2; }
    int Count(int level) const;
    // Level k's values and observations into values and observations from index 1 (their
    // storage reused from level to level); none for a level out of range.
    void Take(int level, std::vector<double>& values, std::vector<int>& observations) const;

private:
    std::vector<int> start_;       // elements 1..levels + 1: where each level's run starts, then the end
    std::vector<double> values_;   // from 0
    std::vector<int> observations_;
};

// Elements 1..levels: the values x(i) whose level codes(i) is that level, with their
// observations rows(i) (element 0 and codes outside 1..levels gather nothing). For a few
// levels (a list each); many levels take LevelRuns.
std::vector<LevelValues> SplitByLevel(const std::vector<double>& x, const std::vector<int>& codes,
                                      const std::vector<int>& rows, int levels);

} // namespace Univariate
