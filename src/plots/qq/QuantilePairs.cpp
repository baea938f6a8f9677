#include "plots/qq/QuantilePairs.h"

#include "numerics/Arrays.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Arrays::At;

namespace TwoSample {

namespace {

// A sorted sample's order statistics by their cumulative counts.
class OrderStatistics {
public:
    explicit OrderStatistics(const Numerics::CountedValues& sorted) : values_(sorted.Values)
    {
        const int n = UBound(sorted.Values);
        cumulative_.assign(sorted.Values.size(), 0.0);
        runEnd_.assign(sorted.Values.size(), 0.0);
        for (int i = 1; i <= n; ++i) cumulative_[At(i)] = cumulative_[At(i - 1)] + sorted.Counts[At(i)];
        for (int i = n; i >= 1; --i)
            runEnd_[At(i)] = i < n && values_[At(i + 1)] == values_[At(i)] ? runEnd_[At(i + 1)] : cumulative_[At(i)];
        total_ = n >= 1 ? cumulative_[At(n)] : 0;
    }
    double Total() const { return total_; }
    // The item holding the k-th smallest observation (1 <= k <= N).
    int ItemOf(double k) const
    {
        return static_cast<int>(std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), k) - cumulative_.begin());
    }
    // The quantile at position pos, and in limit the position from which it may change
    // (the end of the run of equal order statistics it lies in; pos itself between two
    // unequal ones).
    double Quantile(double pos, double& limit) const
    {
        const double k = std::floor(pos), f = pos - k;
        const int n = UBound(values_);
        if (k >= total_) {
            limit = std::numeric_limits<double>::infinity();
            return values_[At(n)];
        }
        if (!(k >= 1)) {
            limit = std::max(1.0, runEnd_[At(1)]);
            return values_[At(1)];
        }
        const int a = ItemOf(k), b = ItemOf(k + 1);
        if (values_[At(a)] == values_[At(b)]) {
            limit = runEnd_[At(a)];
            return values_[At(a)];
        }
        limit = pos;
        return (1 - f) * values_[At(a)] + f * values_[At(b)];
    }

private:
    const std::vector<double>& values_;
    std::vector<double> cumulative_, runEnd_;
    double total_ = 0;
};

} // namespace

std::vector<QuantilePair> QuantilePairs(const Numerics::CountedValues& x, const Numerics::CountedValues& y)
{
    const OrderStatistics ox(x), oy(y);
    const double m = std::min(ox.Total(), oy.Total());
    std::vector<QuantilePair> pairs;
    // Percentile's position of the p-th percentile, p = 100 (i - 0.5)/m, in a sample of n.
    const auto position = [m](double n, double i) { return ((n + 1) * (100 * (i - 0.5) / m)) / 100; };
    // The first i after `from` whose position in a sample of n reaches limit: a guess from
    // the inverse a step short, moved on while short of it.
    const auto reaching = [&](double n, double from, double limit) {
        if (!std::isfinite(limit)) return m + 1;
        double i = std::max(from + 1, std::ceil(limit * m / (n + 1) + 0.5) - 2);
        if (i > from + 1 && !(position(n, i - 1) < limit)) i = from + 1;
        while (i <= m && position(n, i) < limit) i += 1;
        return i;
    };
    double i = 1;
    while (i <= m) {
        double limitX = 0, limitY = 0;
        const double qx = ox.Quantile(position(ox.Total(), i), limitX);
        const double qy = oy.Quantile(position(oy.Total(), i), limitY);
        const double next = std::min({reaching(ox.Total(), i, limitX), reaching(oy.Total(), i, limitY), m + 1});
        if (!pairs.empty() && pairs.back().X == qx && pairs.back().Y == qy) pairs.back().Repeats += next - i;
        else pairs.push_back({qx, qy, next - i});
        i = next;
    }
    return pairs;
}

std::vector<PathStretch> RankPath(const Numerics::CountedValues& x, const Numerics::CountedValues& y)
{
    std::vector<PathStretch> path;
    const int nx = UBound(x.Values), ny = UBound(y.Values);
    int i = 1, j = 1;
    double leftX = nx >= 1 ? x.Counts[At(1)] : 0, leftY = ny >= 1 ? y.Counts[At(1)] : 0;
    double at[2] = {0, 0};
    const auto step = [&](double right, double up) {
        if (!(right > 0 || up > 0)) return;
        const bool along = !path.empty() && (path.back().X2 - path.back().X1 > 0) == (right > 0) &&
                           (path.back().Y2 - path.back().Y1 > 0) == (up > 0);
        if (!along) path.push_back({at[0], at[1], at[0], at[1]});
        at[0] += right;
        at[1] += up;
        path.back().X2 = at[0];
        path.back().Y2 = at[1];
    };
    while (i <= nx || j <= ny) {
        if (i <= nx && !(leftX > 0)) {
            if (++i <= nx) leftX = x.Counts[At(i)];
            continue;
        }
        if (j <= ny && !(leftY > 0)) {
            if (++j <= ny) leftY = y.Counts[At(j)];
            continue;
        }
        if (j > ny || (i <= nx && x.Values[At(i)] < y.Values[At(j)])) {
            step(leftX, 0);
            leftX = 0;
        } else if (i > nx || y.Values[At(j)] < x.Values[At(i)]) {
            step(0, leftY);
            leftY = 0;
        } else {
            const double both = std::min(leftX, leftY);
            step(both, both);
            leftX -= both;
            leftY -= both;
        }
    }
    return path;
}

} // namespace TwoSample
