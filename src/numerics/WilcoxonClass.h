#pragma once
// The exact null distribution of the two-sample rank-sum statistic, counted by a memoised
// recursion over partitions.
//
// Counts are held in Double: they are whole numbers, exact while below 2^53 (every count for
// two samples of up to 30 each), and beyond that correct to the last place of a Double, which
// is all a probability needs; unlike integer counts they never overflow.
#include <cstdint>
#include <vector>

class WilcoxonClass {
public:
    virtual ~WilcoxonClass() = default;

    // Sizes of the first sample (whose rank sum W is tabulated) and of the second.
    void Constructor(int n1, int n2);

    // The number of arrangements of samples of sizes m and n with Mann-Whitney count k, that
    // is, the number of partitions of k into at most m parts none larger than n; 0 for k
    // outside 0..m*n. Sizes beyond the constructor's are allowed (the memo is laid out anew).
    virtual double Rankfold(std::int64_t k, int m, int n);

    // Resizes dist to the largest rank sum n1(n1 + 1)/2 + n1*n2 (indexed from 0 by W itself)
    // and fills element W with P(rank sum = W).
    virtual void Distribution(std::vector<double>& dist);

protected:
    // Memo of counts for sizes m <= n and counts k <= m*n/2 (the rest follow by symmetry), one
    // block per pair of sizes. A count is at least 1, so 0 marks one not yet computed.
    std::vector<double> T;
    int n1 = 0;
    int n2 = 0;

private:
    void LayOut(int smaller, int larger);
    double Count(std::int64_t k, int m, int n);
    double& Memo(std::int64_t k, int m, int n);

    std::vector<std::int64_t> blockStart_; // index m * (largest + 1) + n, for m <= n
    int smallest_ = -1;                    // the memo covers m <= smallest_, n <= largest_
    int largest_ = -1;
};
