#pragma once
// The exact null distribution of the two-sample rank-sum statistic, counted by the generating
// function of the counts, the Gaussian binomial coefficient
//   [m + n choose m](q) = prod_{i=1..m} (1 - q^(n+i)) / (1 - q^i),
// taken one factor at a time over the support: multiplying by (1 - q^(n+i)) is one pass of
// subtractions, dividing by (1 - q^i) one pass of additions, so the counts of sizes m <= n take
// about m^2 n additions and no memo between sizes. (H. B. Mann and D. R. Whitney, "On a test
// of whether one of two random variables is stochastically larger than the other", Annals of
// Mathematical Statistics 18, 1947, 50-60, give the counts' recursion; the generating function
// is the Gaussian binomial coefficient's, G. E. Andrews, The Theory of Partitions, 1976, 3.3.)
//
// Counts are whole numbers, worked out in 128-bit integers while C(m + n, m) fits one (two samples
// of up to 65 each, and larger ones where the other sample is small): each is then exact,
// and its Double is the count correctly rounded, so equal to the last bit to the counts of
// earlier versions wherever those were exact (below 2^53: every count for two samples of up to
// 30 each). Larger sizes are counted in long double, whose 64-bit significand keeps each count
// to a few units in the 17th digit, which is all a probability needs.
#include <cstdint>
#include <vector>

class WilcoxonClass {
public:
    virtual ~WilcoxonClass() = default;

    // Sizes of the first sample (whose rank sum W is tabulated) and of the second.
    void Constructor(int n1, int n2);

    // The number of arrangements of samples of sizes m and n with Mann-Whitney count k, that
    // is, the number of partitions of k into at most m parts none larger than n; 0 for k
    // outside 0..m*n. Any sizes are allowed; the counts of the last sizes asked for are kept.
    virtual double Rankfold(std::int64_t k, int m, int n);

    // Resizes dist to the largest rank sum n1(n1 + 1)/2 + n1*n2 (indexed from 0 by W itself)
    // and fills element W with P(rank sum = W).
    virtual void Distribution(std::vector<double>& dist);

protected:
    // The counts for k = 0 .. m*n/2 of the sizes last counted (the rest follow by symmetry).
    std::vector<double> T;
    int n1 = 0;
    int n2 = 0;

private:
    // Fills T for sizes smaller <= larger unless it holds them already.
    void CountFor(int smaller, int larger);

    int countedSmaller_ = -1;
    int countedLarger_ = -1;
};
