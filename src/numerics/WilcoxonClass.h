#pragma once
// The exact null distribution of the two-sample rank-sum statistic, counted by a memoised
// recursion over partitions.
//
// Counts are held in Double: they are whole numbers and exact up to 2^53 (every count for two
// samples of up to 27 each), and beyond that correct to the last place of a Double, which is
// all a probability needs; they never overflow for the sizes whose distribution fits in memory.
#include <cstdint>
#include <vector>

class WilcoxonClass {
public:
    // Sizes of the first sample (whose rank sum W is tabulated) and of the second.
    void Constructor(int n1, int n2);

    // The number of arrangements of samples of sizes m and n with Mann-Whitney count k, that
    // is, the number of partitions of k into at most m parts none larger than n. 0 for k
    // outside 0..m*n.
    virtual double Rankfold(std::int64_t k, int m, int n);

    // Resizes dist to the largest rank sum n1(n1 + 1)/2 + n1*n2 (indexed from 0 by W itself)
    // and fills element W with P(rank sum = W).
    virtual void Distribution(std::vector<double>& dist);

    virtual ~WilcoxonClass() = default;

protected:
    // Memo of counts for m <= n, only for k <= m*n/2 (the rest follow by symmetry): T[m][n][k].
    // A stored count is at least 1, so 0 marks one not yet computed.
    std::vector<std::vector<std::vector<double>>> T;
    int n1 = 0;
    int n2 = 0;

private:
    double& MemoEntry(std::int64_t k, int m, int n);
};
