#include "plots/scatter/Bootstrap.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/Sorting.h"
#include "platform/Platform.h"
#include "plots/scatter/DirectFits.h"

#include <algorithm>
#include <cmath>

namespace ScatterCurves {

namespace {

using Arrays::At;

// A draw from 1 .. n; a uniform number at or above 1 (which the seam should not give) still
// stays in range.
int DrawIndex(int n)
{
    const int k = 1 + static_cast<int>(std::floor(n * Platform::Rnd()));
    return std::clamp(k, 1, n);
}

std::optional<std::array<double, 2>> Refit(BootstrapKind kind, const std::vector<double>& x,
                                           const std::vector<double>& y)
{
    std::array<double, 2> c{};
    if (kind == BootstrapKind::DirectPower) {
        const DirectFit fit = DirectVariation(x, y);
        if (!fit.Converged) return std::nullopt;
        c = {fit.A, fit.B};
    } else {
        std::vector<double> coef;
        Numerics::LeastSquaresLine(x, y, coef);
        c = {coef[0], coef[1]};
    }
    if (!std::isfinite(c[0]) || !std::isfinite(c[1])) return std::nullopt;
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
                        BootstrapCurves& curves)
{
    if (curves.Coefficients.empty()) curves.Coefficients.assign(Resamples + 1, {0.0, 0.0});
    curves.Kept.assign(Resamples + 1, false);
    const int n = UBound(x);
    if (n < 1) return;
    std::vector<double> rx(At(n) + 1, 0.0), ry(At(n) + 1, 0.0);
    for (int r = 1; r <= Resamples; ++r) {
        for (int j = 1; j <= n; ++j) {
            const int k = DrawIndex(n);
            rx[At(j)] = x[At(k)];
            ry[At(j)] = y[At(k)];
        }
        if (const auto c = Refit(kind, rx, ry)) {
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
