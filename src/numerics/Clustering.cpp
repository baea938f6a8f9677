/*
 * Groups numbers on a line around k means and looks up the group of a given number. KMeans spreads
 * starting means over the range of the values, then in each pass asks Category for the group of
 * every value that weighs something and gathers weighted sums. The means are replaced only once a
 * pass is complete, so all its lookups see the same set.
 */
#include "numerics/Clustering.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <cmath>

void Clustering::CopyMeans(const std::vector<double>& means)
{
    Redim(Means, UBound(means));
    for (int i = 1; i <= UBound(means); ++i) Means[static_cast<std::size_t>(i)] = means[static_cast<std::size_t>(i)];
}

int Clustering::Category(double x) const
{
    const int n = UBound(Means);
    if (n < 1) return 0;
    int best = 1;
    double bestDistance = (x - Means[1]) * (x - Means[1]);
    for (int i = 2; i <= n; ++i) {
        const double distance = (x - Means[static_cast<std::size_t>(i)]) * (x - Means[static_cast<std::size_t>(i)]);
        // The comparison is false for the NaN distance of an empty group's mean, so that group is
        // passed over here.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

namespace Numerics {

Clustering KMeans(const std::vector<double>& values, int k, const std::vector<double>* counts)
{
    Clustering result;
    if (k < 1) return result;
    Redim(result.Means, k);
    const int n = UBound(values);
    const auto weight = [&](int j) { return counts ? (*counts)[static_cast<std::size_t>(j)] : 1.0; };
    double low = std::nan(""), high = std::nan("");
    if (!counts) {
        if (n >= 1) low = Minimum(values), high = Maximum(values);
    } else {
        for (int j = 1; j <= n; ++j) {
            const double v = values[static_cast<std::size_t>(j)];
            if (!(weight(j) > 0)) continue;
            if (std::isnan(low) || v < low) low = v;
            if (std::isnan(high) || v > high) high = v;
        }
    }
    // low is still NaN when no value was present or none had a positive count.
    if (std::isnan(low)) {
        for (int i = 1; i <= k; ++i) result.Means[static_cast<std::size_t>(i)] = std::nan("");
        return result;
    }

    // With low 0, high 12 and k = 3 the starting means are 2, 6 and 10. When all values are equal
    // the means coincide, ties send everything to group 1, and the other groups turn NaN after the
    // first pass.
    for (int i = 1; i <= k; ++i) result.Means[static_cast<std::size_t>(i)] = low + ((2 * i - 1) * (high - low)) / (2 * k);

    constexpr int passes = 5;
    std::vector<double> sums;
    std::vector<double> sizes;
    for (int pass = 1; pass <= passes; ++pass) {
        sums.assign(static_cast<std::size_t>(k) + 1, 0.0);
        sizes.assign(static_cast<std::size_t>(k) + 1, 0.0);
        for (int j = 1; j <= n; ++j) {
            const double w = weight(j);
            if (!(w > 0)) continue;
            const int g = result.Category(values[static_cast<std::size_t>(j)]);
            sums[static_cast<std::size_t>(g)] += w * values[static_cast<std::size_t>(j)];
            sizes[static_cast<std::size_t>(g)] += w;
        }
        // An empty group divides 0 by 0: its mean becomes NaN and takes no value from then on.
        for (int i = 1; i <= k; ++i)
            result.Means[static_cast<std::size_t>(i)] = sums[static_cast<std::size_t>(i)] / sizes[static_cast<std::size_t>(i)];
    }
    return result;
}

} // namespace Numerics
