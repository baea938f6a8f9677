#include "plots/star/StarRanges.h"

#include "model/DataModel.h"
#include "model/GroupSummaries.h"
#include "numerics/Arrays.h"
#include "plots/star/StarFields.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Multivariate {

namespace {

// The rotation setting a variable gets when the window first sees it.
constexpr double kRotation = 0.625;
constexpr int kFeatures = 20;

// One more entry per continuous variable the data window has gained, so that every
// plotted variable has its rotation setting.
void CoverRotations(const DataModel& data, StarFields& star)
{
    const int variables = UBound(data.ContinuousVariable());
    if (UBound(star.Rotation) < variables) star.Rotation.resize(At(variables) + 1, kRotation);
}

// The ticked columns that still hold a continuous variable with a value table, as
// continuous-variable numbers and names in ticking order.
void ResolveTicked(const DataModel& data, StarFields& star)
{
    const int tables = std::min(UBound(data.Continuous()), UBound(data.Present()));
    star.VariableID.assign(1, 0);
    star.VariableName.assign(1, QString());
    for (int k = 1; k <= UBound(star.Order); ++k) {
        const int v = data.NumericOfColumn(star.Order[At(k)]);
        if (v < 1 || v > tables) continue;
        star.VariableID.push_back(v);
        star.VariableName.push_back(data.ContinuousVariable()[At(v)]);
    }
    star.Cts = UBound(star.VariableID);
}

// Ranges over the observations inside the slice, each walked in ticking order up to its
// first missing value; the observations with every value are the plotted ones. Returns,
// per position, whether any observation reached it.
std::vector<bool> WalkObservations(const DataModel& data, StarFields& star)
{
    const int cts = star.Cts;
    star.Maxs.assign(At(cts) + 1, 0.0);
    star.Mins.assign(At(cts) + 1, 0.0);
    star.P.assign(1, 0);
    std::vector<bool> reached(At(cts) + 1, false);
    const int rows = std::min(data.Observations(), UBound(data.Sliced()));
    for (int i = 1; i <= rows; ++i) {
        if (!data.Sliced()[At(i)]) continue;
        bool complete = true;
        for (int k = 1; k <= cts && complete; ++k) {
            const std::size_t v = At(star.VariableID[At(k)]);
            if (!data.Present()[v][At(i)]) {
                complete = false;
                continue;
            }
            const double x = data.Continuous()[v][At(i)];
            if (!reached[At(k)]) {
                star.Maxs[At(k)] = x;
                star.Mins[At(k)] = x;
                reached[At(k)] = true;
            } else if (star.Maxs[At(k)] < x) {
                star.Maxs[At(k)] = x;
            } else if (x < star.Mins[At(k)]) {
                star.Mins[At(k)] = x;
            }
        }
        if (complete) star.P.push_back(i);
    }
    return reached;
}

// Keeps, in ticking order, the positions that some observation reached with a spread.
void KeepSpread(StarFields& star, const std::vector<bool>& reached)
{
    StarFields kept;
    for (int k = 1; k <= star.Cts; ++k) {
        if (!reached[At(k)] || !(star.Maxs[At(k)] - star.Mins[At(k)] > 0)) continue;
        kept.VariableID.push_back(star.VariableID[At(k)]);
        kept.VariableName.push_back(star.VariableName[At(k)]);
        kept.Maxs.push_back(star.Maxs[At(k)]);
        kept.Mins.push_back(star.Mins[At(k)]);
    }
    star.VariableID = std::move(kept.VariableID);
    star.VariableName = std::move(kept.VariableName);
    star.Maxs = std::move(kept.Maxs);
    star.Mins = std::move(kept.Mins);
    star.Include = star.VariableID;
    star.Cts = UBound(star.VariableID);
}

// Absolute correlations of the plotted variables over every observation with both values,
// the slice not consulted.
std::vector<std::vector<double>> AbsoluteCorrelations(const DataModel& data, const StarFields& star)
{
    const int cts = star.Cts;
    std::vector<std::vector<double>> c(At(cts) + 1, std::vector<double>(At(cts) + 1, 0.0));
    for (int i = 1; i < cts; ++i)
        for (int j = i + 1; j <= cts; ++j)
            c[At(i)][At(j)] = c[At(j)][At(i)] =
                std::fabs(Numerics::CorrelationJK(data, star.Include[At(i)], star.Include[At(j)]));
    return c;
}

} // namespace

std::vector<int> GlyphOrder(const std::vector<std::vector<double>>& c, int count)
{
    std::vector<bool> used(At(std::max(count, 0)) + 1, false);
    std::vector<int> perm{0};
    auto lowestUnused = [&] {
        int k = 1;
        while (used[At(k)]) ++k;
        return k;
    };
    auto take = [&](int k, bool front) {
        used[At(k)] = true;
        if (front) perm.insert(perm.begin() + 1, k);
        else perm.push_back(k);
    };

    double best = 0.0;
    int first = 0, second = 0;
    for (int i = 1; i < count; ++i)
        for (int j = i + 1; j <= count; ++j)
            if (c[At(i)][At(j)] > best) {
                best = c[At(i)][At(j)];
                first = i;
                second = j;
            }
    if (first > 0) {
        take(first, false);
        take(second, false);
    }
    while (UBound(perm) < count) {
        if (UBound(perm) < 2) {
            take(lowestUnused(), false);
            continue;
        }
        const int front = perm[1], back = perm.back();
        best = 0.0;
        int choice = 0;
        for (int k = 1; k <= count; ++k) {
            if (used[At(k)]) continue;
            if (c[At(k)][At(front)] > best) {
                best = c[At(k)][At(front)];
                choice = k;
            }
            if (c[At(k)][At(back)] > best) {
                best = c[At(k)][At(back)];
                choice = k;
            }
        }
        if (choice == 0) take(lowestUnused(), false);
        else take(choice, c[At(choice)][At(front)] == best);
    }
    return perm;
}

bool GetRanges(const DataModel& data, StarFields& star)
{
    CoverRotations(data, star);
    ResolveTicked(data, star);
    if (star.Cts == 0) return false;
    const std::vector<bool> reached = WalkObservations(data, star);
    KeepSpread(star, reached);
    if (star.Cts == 0) return false;

    star.Perm = GlyphOrder(AbsoluteCorrelations(data, star), star.Cts);
    star.ChernoffMap.assign(At(kFeatures) + 1, 0);
    for (int j = 1; j <= kFeatures; ++j) star.ChernoffMap[At(j)] = (j - 1) % star.Cts + 1;
    return true;
}

} // namespace Multivariate
