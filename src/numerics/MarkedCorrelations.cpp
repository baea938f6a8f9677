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

// A group of pairs summed side by side: x with ys[0 .. Width - 1], sums their running sums.
struct Group {
    const MarkedValues* X = nullptr;
    const MarkedValues* Ys = nullptr;
    int Width = 0;
    Sums* S = nullptr;
};

// One pass's terms of a group's pairs over rows from .. to: side by side over the rows all of
// them reach, then each pair's remaining rows on its own, so that every pair's terms are
// added in row order however the rows are cut into stretches.
template <int W, bool Deviations>
void AddRows(const Group& g, int from, int to)
{
    const MarkedValues& x = *g.X;
    int last[W];
    int common = x.Rows;
    for (int k = 0; k < W; ++k) {
        last[k] = std::min(x.Rows, g.Ys[k].Rows);
        common = std::min(common, last[k]);
    }
    const int shared = std::min(to, common);
    for (int r = from; r <= shared; ++r)
        for (int k = 0; k < W; ++k) {
            if constexpr (Deviations) AddDeviations(x, g.Ys[k], r, g.S[k]);
            else AddValues(x, g.Ys[k], r, g.S[k]);
        }
    for (int k = 0; k < W; ++k)
        for (int r = std::max(from, common + 1); r <= std::min(to, last[k]); ++r) {
            if constexpr (Deviations) AddDeviations(x, g.Ys[k], r, g.S[k]);
            else AddValues(x, g.Ys[k], r, g.S[k]);
        }
}

template <bool Deviations>
void AddRows(const Group& g, int from, int to)
{
    switch (g.Width) {
    case 4: AddRows<4, Deviations>(g, from, to); break;
    case 3: AddRows<3, Deviations>(g, from, to); break;
    case 2: AddRows<2, Deviations>(g, from, to); break;
    case 1: AddRows<1, Deviations>(g, from, to); break;
    default: break;
    }
}

// Four pairs side by side keep the adder busy without running out of registers.
constexpr int kWidth = 4;

// The groups of x's pairs with each of ys, kWidth at a time, their sums from sums on.
void AddGroups(const MarkedValues& x, std::span<const MarkedValues> ys, Sums* sums, std::vector<Group>& groups)
{
    for (std::size_t k = 0; k < ys.size(); k += kWidth)
        groups.push_back({&x, &ys[k], static_cast<int>(std::min<std::size_t>(kWidth, ys.size() - k)), sums + k});
}

// Both passes of every group over the rows, a stretch of rowsPerStretch rows at a time: every
// group's rows of one stretch are read while the stretch is in the cache, rather than each
// group passing over every row from memory.
void SumStretches(const std::vector<Group>& groups, std::vector<Sums>& sums, std::vector<PairCorrelation>& out,
                  int rowsPerStretch)
{
    int rows = 0;
    for (const Group& g : groups) {
        rows = std::max(rows, g.X->Rows);
        for (int k = 0; k < g.Width; ++k) rows = std::max(rows, g.Ys[k].Rows);
    }
    const long long stretch = std::max(1, rowsPerStretch);
    const auto pass = [&](auto add) {
        for (long long from = 1; from <= rows; from += stretch) {
            const int to = static_cast<int>(std::min<long long>(rows, from + stretch - 1));
            for (const Group& g : groups) add(g, static_cast<int>(from), to);
        }
    };
    pass(AddRows<false>);
    for (Sums& s : sums) {
        s.MeanX = s.X / static_cast<double>(s.Pairs);
        s.MeanY = s.Y / static_cast<double>(s.Pairs);
    }
    pass(AddRows<true>);
    out.resize(sums.size());
    for (std::size_t k = 0; k < sums.size(); ++k) {
        const Sums& s = sums[k];
        out[k].Pairs = s.Pairs;
        out[k].R = s.Pairs < 2 ? std::numeric_limits<double>::quiet_NaN() : CorrelationOfSums(s.Pairs, s.XY, s.XX, s.YY);
    }
}

// Rows per stretch for this many variables: their values and marks (9 bytes a row each)
// within about half a megabyte, what a core's own cache holds beside the sums.
int StretchRows(std::size_t variables)
{
    constexpr std::size_t kStretchBytes = std::size_t{1} << 19;
    const std::size_t rows = kStretchBytes / (9 * std::max<std::size_t>(variables, 1));
    return static_cast<int>(std::clamp<std::size_t>(rows, 256, 1 << 16));
}

// Whether every variable marks each of the same rows: then every pair's rows are all of them,
// and a pair's sum of x, its mean and its sum of squared deviations are x's own, the same
// for every pair x is in.
bool EveryRowOfEvery(std::span<const MarkedValues> variables)
{
    for (const MarkedValues& v : variables) {
        if (v.Rows != variables[0].Rows) return false;
        for (int r = 1; r <= v.Rows; ++r)
            if ((v.Marks[r] & 1) == 0) return false;
    }
    return true;
}

// Every pair of variables that all mark every one of the same rows. The terms are those the
// masks above keep, added in the same order, so the results are the same to the last bit:
// each variable's sum, mean and sum of squared deviations once, then each pair's sum of
// products of deviations. Those sums take the deviations of a stretch of rows, laid out row
// by row, and add each row's products to every pair of a variable with the later ones at
// once: the pairs side by side, each still over its rows in order.
std::vector<PairCorrelation> EveryRowCorrelations(std::span<const MarkedValues> variables, int rowsPerStretch)
{
    const std::size_t d = variables.size();
    const int rows = variables[0].Rows;
    std::vector<double> mean(d), squares(d, 0.0);
    for (std::size_t a = 0; a < d; ++a) {
        double sum = 0;
        for (int r = 1; r <= rows; ++r) sum += variables[a].Values[r];
        mean[a] = sum / static_cast<double>(rows);
        for (int r = 1; r <= rows; ++r) {
            const double deviation = variables[a].Values[r] - mean[a];
            squares[a] += deviation * deviation;
        }
    }
    std::vector<double> products(d * d, 0.0); // (a, b) at a d + b, b > a
    const int stretch = std::max(1, rowsPerStretch);
    std::vector<double> deviations(static_cast<std::size_t>(stretch) * d);
    for (long long from = 1; from <= rows; from += stretch) {
        const int count = static_cast<int>(std::min<long long>(stretch, rows - from + 1));
        for (std::size_t a = 0; a < d; ++a)
            for (int r = 0; r < count; ++r) deviations[static_cast<std::size_t>(r) * d + a] = variables[a].Values[from + r] - mean[a];
        for (int r = 0; r < count; ++r) {
            const double* row = deviations.data() + static_cast<std::size_t>(r) * d;
            for (std::size_t a = 0; a + 1 < d; ++a) {
                const double da = row[a];
                double* sums = products.data() + a * d;
                for (std::size_t b = a + 1; b < d; ++b) sums[b] += da * row[b];
            }
        }
    }
    std::vector<PairCorrelation> out;
    out.reserve(d * (d - 1) / 2);
    for (std::size_t a = 0; a + 1 < d; ++a)
        for (std::size_t b = a + 1; b < d; ++b)
            out.push_back({rows, rows < 2 ? std::numeric_limits<double>::quiet_NaN()
                                           : CorrelationOfSums(rows, products[a * d + b], squares[a], squares[b])});
    return out;
}

} // namespace

std::vector<PairCorrelation> MarkedCorrelations(const MarkedValues& x, std::span<const MarkedValues> ys)
{
    std::vector<Sums> sums(ys.size());
    std::vector<Group> groups;
    AddGroups(x, ys, sums.data(), groups);
    std::vector<PairCorrelation> r;
    SumStretches(groups, sums, r, StretchRows(ys.size() + 1));
    return r;
}

std::vector<PairCorrelation> MarkedCorrelationMatrix(std::span<const MarkedValues> variables, int rowsPerStretch)
{
    const std::size_t d = variables.size();
    if (d >= 2 && EveryRowOfEvery(variables))
        return EveryRowCorrelations(variables, rowsPerStretch > 0 ? rowsPerStretch : StretchRows(d));
    std::vector<Sums> sums(d < 2 ? 0 : d * (d - 1) / 2);
    std::vector<Group> groups;
    std::size_t at = 0;
    for (std::size_t a = 0; a + 1 < d; ++a) {
        AddGroups(variables[a], variables.subspan(a + 1), sums.data() + at, groups);
        at += d - a - 1;
    }
    std::vector<PairCorrelation> r;
    SumStretches(groups, sums, r, rowsPerStretch > 0 ? rowsPerStretch : StretchRows(d));
    return r;
}

} // namespace Numerics
