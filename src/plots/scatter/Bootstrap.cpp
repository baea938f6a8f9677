#include "plots/scatter/Bootstrap.h"

#include "numerics/Arrays.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "platform/Platform.h"
#include "plots/scatter/DirectFits.h"

#include <algorithm>
#include <cmath>

namespace ScatterCurves {

namespace {

using Arrays::At;

// The draws of observations from the pairs: N observations, pair i standing for its count
// of them; a draw is an observation 1 + floor(N U) and gives the pair it belongs to.
class ObservationDraws {
public:
    ObservationDraws(const PairCounts& counts, int pairs) : pairs_(pairs)
    {
        if (counts.size() <= 1) {
            total_ = pairs;
            return;
        }
        reach_.assign(1, 0.0);
        for (int i = 1; i <= pairs; ++i) reach_.push_back(reach_.back() + Univariate::CountOf(counts, i));
        total_ = reach_.back();
    }
    double Total() const { return total_; }
    // A uniform number at or above 1 (which the seam should not give) still stays in range.
    int Pair(Platform::RandomSource& random) const
    {
        const double k = std::clamp(1 + std::floor(total_ * random.Uniform()), 1.0, total_);
        if (reach_.empty()) return static_cast<int>(k);
        // The first pair whose running count reaches k.
        const auto at = std::lower_bound(reach_.begin() + 1, reach_.end(), k);
        return std::clamp(static_cast<int>(at - reach_.begin()), 1, pairs_);
    }

private:
    int pairs_;
    double total_ = 0;
    std::vector<double> reach_; // running counts from index 1; empty while each pair counts once
};

bool Finite(const std::array<double, 2>& c) { return std::isfinite(c[0]) && std::isfinite(c[1]); }

// The least-squares line of a resample drawn from the pairs, given as their deviations from
// the means of all pairs (mx, my), so that x near 30000 loses no digit and each draw reads
// one pair; none when every drawn deviation of x is the same, which leaves the slope
// undefined however the rounding falls.
std::optional<std::array<double, 2>> ResampledLine(Platform::RandomSource& random, const ObservationDraws& draws,
                                                   const std::vector<std::array<double, 2>>& deviations, double mx,
                                                   double my)
{
    const int m = static_cast<int>(std::min(draws.Total(), static_cast<double>(MostDraws)));
    double sx = 0, sy = 0, sxx = 0, sxy = 0, low = 0, high = 0;
    for (int j = 1; j <= m; ++j) {
        const auto [dx, dy] = deviations[At(draws.Pair(random))];
        if (j == 1) low = high = dx;
        low = std::min(low, dx);
        high = std::max(high, dx);
        sx += dx;
        sy += dy;
        sxx += dx * dx;
        sxy += dx * dy;
    }
    if (!(low < high)) return std::nullopt;
    const double slope = (sxy - sx * sy / m) / (sxx - sx * sx / m);
    const std::array<double, 2> c{my + sy / m - slope * (mx + sx / m), slope};
    if (!Finite(c)) return std::nullopt;
    return c;
}

// The direct power fit of a resample.
std::optional<std::array<double, 2>> ResampledPower(Platform::RandomSource& random, const ObservationDraws& draws,
                                                    const std::vector<double>& x, const std::vector<double>& y,
                                                    std::vector<double>& rx, std::vector<double>& ry)
{
    const int m = UBound(rx);
    for (int j = 1; j <= m; ++j) {
        const int k = draws.Pair(random);
        rx[At(j)] = x[At(k)];
        ry[At(j)] = y[At(k)];
    }
    const DirectFit fit = DirectVariation(rx, ry);
    const std::array<double, 2> c{fit.A, fit.B};
    if (!fit.Converged || !Finite(c)) return std::nullopt;
    return c;
}

double Prediction(BootstrapKind kind, const std::array<double, 2>& c, double x)
{
    switch (kind) {
    case BootstrapKind::Linear: return c[0] + c[1] * x;
    case BootstrapKind::LogPower: return x > 0 ? std::exp(c[0] + c[1] * std::log(x)) : NAN;
    case BootstrapKind::DirectPower: return c[0] * std::pow(x, c[1]);
    }
    return NAN;
}

} // namespace

void BootstrapEstimates(BootstrapKind kind, const std::vector<double>& x, const std::vector<double>& y,
                        BootstrapCurves& curves, Platform::RandomSource& random, const PairCounts& counts)
{
    if (curves.Coefficients.empty()) curves.Coefficients.assign(Resamples + 1, {0.0, 0.0});
    curves.Kept.assign(Resamples + 1, false);
    const int rows = UBound(x);
    if (rows < 1) return;
    const ObservationDraws draws(counts, rows);
    // The observations: the pairs' count without counts.
    const double n = draws.Total();
    const bool counted = counts.size() > 1;
    const double mx = counted ? Numerics::CountedMean({x, counts}) : Numerics::Mean(x);
    const double my = counted ? Numerics::CountedMean({y, counts}) : Numerics::Mean(y);
    const int m = static_cast<int>(std::min(n, static_cast<double>(MostDraws)));
    std::vector<double> rx, ry;
    std::vector<std::array<double, 2>> deviations;
    if (kind == BootstrapKind::DirectPower) {
        rx.assign(At(m) + 1, 0.0);
        ry.assign(At(m) + 1, 0.0);
    } else {
        deviations.assign(At(rows) + 1, {0.0, 0.0});
        for (int j = 1; j <= rows; ++j) deviations[At(j)] = {x[At(j)] - mx, y[At(j)] - my};
    }
    // Resamples of fewer pairs than there are vary about the fit to all pairs by sqrt(n / m)
    // times too much: their departures from it are shrunk.
    std::array<double, 2> whole{0.0, 0.0};
    const double shrink = std::sqrt(m / n);
    if (m < n) {
        if (kind == BootstrapKind::DirectPower) {
            const DirectFit fit = DirectVariation(x, y, counts);
            if (!fit.Converged) return;
            whole = {fit.A, fit.B};
        } else {
            double sxx = 0, sxy = 0;
            for (int j = 1; j <= rows; ++j) {
                const double w = Univariate::CountOf(counts, j);
                sxx += w * (deviations[At(j)][0] * deviations[At(j)][0]);
                sxy += w * (deviations[At(j)][0] * deviations[At(j)][1]);
            }
            const double slope = sxy / sxx;
            whole = {my - slope * mx, slope};
        }
        if (!Finite(whole)) return;
    }
    for (int r = 1; r <= Resamples; ++r) {
        auto c = kind == BootstrapKind::DirectPower ? ResampledPower(random, draws, x, y, rx, ry)
                                                    : ResampledLine(random, draws, deviations, mx, my);
        if (c && m < n)
            for (int k = 0; k < 2; ++k) (*c)[static_cast<std::size_t>(k)] = whole[static_cast<std::size_t>(k)] + shrink * ((*c)[static_cast<std::size_t>(k)] - whole[static_cast<std::size_t>(k)]);
        if (c && Finite(*c)) {
            curves.Coefficients[At(r)] = *c;
            curves.Kept[At(r)] = true;
        }
    }
}

std::vector<double> BootstrapPredict(BootstrapKind kind, const BootstrapCurves& curves, double x)
{
    std::vector<double> predictions{0.0};
    for (int r = 1; r < static_cast<int>(curves.Kept.size()); ++r) {
        if (!curves.Kept[At(r)]) continue;
        const double p = Prediction(kind, curves.Coefficients[At(r)], x);
        if (std::isfinite(p)) predictions.push_back(p);
    }
    Numerics::OneSort(predictions);
    return predictions;
}

std::optional<std::array<double, 2>> PercentileLimits(const std::vector<double>& sorted, double alpha)
{
    if (UBound(sorted) < 1) return std::nullopt;
    return std::array<double, 2>{Numerics::Percentile(sorted, 100 * alpha / 2),
                                 Numerics::Percentile(sorted, 100 * (1 - alpha / 2))};
}

} // namespace ScatterCurves
