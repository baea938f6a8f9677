#include "numerics/MarkedCorrelations.h"

#include "numerics/Descriptive.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>

namespace Numerics {

namespace {

// The running sums of one pair.
struct Sums {
    int Pairs = 0;
    double X = 0, Y = 0;
    double XY = 0, XX = 0, YY = 0;
    double MeanX = 0, MeanY = 0;
};

// A row's term, or an exact +0 where the pair lacks the row: chosen by a mask of all ones or
// none rather than a branch, which rows missing here and there would mispredict.
inline std::uint64_t RowMask(const MarkedValues& x, const MarkedValues& y, int r)
{
    return std::uint64_t{0} - static_cast<std::uint64_t>(x.Marks[r] & y.Marks[r] & 1);
}
inline double Kept(double term, std::uint64_t mask) { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(term) & mask); }

// Row r's terms of a pair (y its other variable) for the means, then for the deviations.
inline void AddValues(const MarkedValues& x, const MarkedValues& y, int r, Sums& s)
{
    const std::uint64_t mask = RowMask(x, y, r);
    s.Pairs += static_cast<int>(mask & 1);
    s.X += Kept(x.Values[r], mask);
    s.Y += Kept(y.Values[r], mask);
}

inline void AddDeviations(const MarkedValues& x, const MarkedValues& y, int r, Sums& s)
{
    const std::uint64_t mask = RowMask(x, y, r);
    const double dx = Kept(x.Values[r] - s.MeanX, mask);
    const double dy = Kept(y.Values[r] - s.MeanY, mask);
    s.XY += dx * dy;
    s.XX += dx * dx;
    s.YY += dy * dy;
}

// The pairs of x with ys[0 .. W - 1] side by side over the rows all of them reach, then each
// pair's remaining rows on its own: every pair's terms still in row order.
template <int W>
void Block(const MarkedValues& x, const MarkedValues* ys, PairCorrelation* out)
{
    Sums s[W];
    int last[W];
    int common = x.Rows;
    for (int k = 0; k < W; ++k) {
        last[k] = std::min(x.Rows, ys[k].Rows);
        common = std::min(common, last[k]);
    }
    for (int r = 1; r <= common; ++r)
        for (int k = 0; k < W; ++k) AddValues(x, ys[k], r, s[k]);
    for (int k = 0; k < W; ++k) {
        for (int r = common + 1; r <= last[k]; ++r) AddValues(x, ys[k], r, s[k]);
        s[k].MeanX = s[k].X / static_cast<double>(s[k].Pairs);
        s[k].MeanY = s[k].Y / static_cast<double>(s[k].Pairs);
    }
    for (int r = 1; r <= common; ++r)
        for (int k = 0; k < W; ++k) AddDeviations(x, ys[k], r, s[k]);
    for (int k = 0; k < W; ++k) {
        for (int r = common + 1; r <= last[k]; ++r) AddDeviations(x, ys[k], r, s[k]);
        out[k].Pairs = s[k].Pairs;
        out[k].R = s[k].Pairs < 2 ? std::numeric_limits<double>::quiet_NaN()
                                  : CorrelationOfSums(s[k].Pairs, s[k].XY, s[k].XX, s[k].YY);
    }
}

} // namespace

std::vector<PairCorrelation> MarkedCorrelations(const MarkedValues& x, std::span<const MarkedValues> ys)
{
    // Four pairs side by side keep the adder busy without running out of registers.
    constexpr std::size_t width = 4;
    std::vector<PairCorrelation> r(ys.size());
    std::size_t k = 0;
    for (; k + width <= ys.size(); k += width) Block<width>(x, &ys[k], &r[k]);
    switch (ys.size() - k) {
    case 3: Block<3>(x, &ys[k], &r[k]); break;
    case 2: Block<2>(x, &ys[k], &r[k]); break;
    case 1: Block<1>(x, &ys[k], &r[k]); break;
    default: break;
    }
    return r;
}

} // namespace Numerics
