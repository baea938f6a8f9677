/*
 * Shows the values of two groups as symbols scattered without overlap in two halves of the plot,
 * sized by value, and searches for the largest size multiplier at which they all fit. DrawGlimmet
 * extracts the values, thins them if there are too many, then doubles and bisects the multiplier.
 * Each step has GlimmetJiggle place every symbol afresh at random, with PlacedSymbols finding the
 * conflicts. One budget of tries is shared by the whole search, and the last packing made is the
 * one drawn.
 */
#include "plots/qq/GlimmetPlot.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace TwoSample {

namespace {

// Past these the search stops: no canvas holds a symbol 2^40 pixels wide, and the repeats
// at the final multiplier end with the last packing shown.
constexpr int MostDoublings = 40;
constexpr int MostRepeats = 100;

// The symbols placed so far, in square cells at least as wide as any two symbols' reach,
// so that a try meets only the symbols of its own and the neighbouring cells: the same
// conflicts as comparing it with every earlier symbol.
class PlacedSymbols {
public:
    PlacedSymbols(const PlotClass& plot, double reach)
        : left_(plot.Left), top_(plot.Top), cell_(std::max(reach, 1.0)),
          columns_(static_cast<int>((plot.Right - plot.Left) / cell_) + 1),
          rows_(static_cast<int>((plot.Bottom - plot.Top) / cell_) + 1), cells_(std::size_t(columns_) * rows_)
    {
    }
    template <class Conflict>
    bool AnyNear(double x, double y, Conflict conflict) const
    {
        // Two symbols in conflict are less than a cell apart on both axes, so their cells differ
        // by at most one each way and a block of 3 by 3 is enough.
        const int cx = Column(x), cy = Row(y);
        for (int r = std::max(cy - 1, 0); r <= std::min(cy + 1, rows_ - 1); ++r)
            for (int c = std::max(cx - 1, 0); c <= std::min(cx + 1, columns_ - 1); ++c)
                for (int k : cells_[std::size_t(r) * columns_ + c])
                    if (conflict(k)) return true;
        return false;
    }
    void Add(int k, double x, double y) { cells_[std::size_t(Row(y)) * columns_ + Column(x)].push_back(k); }

private:
    // A point off the plot goes to the nearest edge cell. Clamping never moves two cells further
    // apart, so the neighbour search still holds.
    int Column(double x) const { return std::clamp(static_cast<int>((x - left_) / cell_), 0, columns_ - 1); }
    int Row(double y) const { return std::clamp(static_cast<int>((y - top_) / cell_), 0, rows_ - 1); }
    // cell_ must stay declared before columns_ and rows_, and those before cells_: members are
    // initialised in this order and each is computed from the earlier ones.
    double left_, top_, cell_;
    int columns_, rows_;
    std::vector<std::vector<int>> cells_;
};

} // namespace

// Returns how many symbols found no place, so 0 means the multiplier fits. It overwrites packing
// and lowers trialsLeft. The plot's axis ranges must be set before the call, since positions come
// from XTransform and YTransform.
int GlimmetJiggle(const PlotClass& plot, const GlimmetSymbols& symbols, double multiplier, Symbol shape,
                  GlimmetPacking& packing, long long& trialsLeft, const Uniform& random)
{
    const int n = UBound(symbols.Values);
    const double range = symbols.High - symbols.Low;
    packing.X.assign(At(n) + 1, 0.0);
    packing.Y.assign(At(n) + 1, 0.0);
    packing.R.assign(At(n) + 1, 0.0);
    std::vector<double>& x = packing.X;
    std::vector<double>& y = packing.Y;
    std::vector<double>& r = packing.R;
    double largest = 0;
    for (int j = 1; j <= n; ++j) {
        // An empty range (every value 0) sizes every symbol as equal values do.
        const double share = range > 0 ? (symbols.Values[At(j)] - symbols.Low) / range : 0.5;
        // The 3 keeps the smallest symbol visible: at multiplier 8 the shares 0, 0.5 and 1 give
        // radii 3, 7 and 11.
        r[At(j)] = std::round(multiplier * share + 3);
        largest = std::max(largest, r[At(j)]);
    }
    // The widest gap the conflict test can ask for, that of two largest symbols, which is what
    // lets AnyNear stop at the neighbouring cells.
    PlacedSymbols placed(plot, 2 * largest + 2);
    const double centre = plot.CenterH();
    int failures = 0;
    for (int j = 1; j <= n; ++j) {
        const double s = symbols.Groups[At(j)] == 1 ? -1 : 1;
        const double rj = r[At(j)];
        // Reads the position of symbol j by reference, so each try is tested where it now stands.
        // Radii 5 and 7 need 14 pixels between centres, 2 of them clearance; squares conflict only
        // when both axes fall short.
        auto conflict = [&](int k) {
            const double gap = rj + r[At(k)] + 2;
            const double dx = x[At(j)] - x[At(k)], dy = y[At(j)] - y[At(k)];
            if (shape == Symbol::Square) return std::fabs(dx) < gap && std::fabs(dy) < gap;
            return std::sqrt(dx * dx + dy * dy) < gap;
        };
        bool fitted = false;
        for (int attempt = 1; attempt <= 101 && !fitted; ++attempt) {
            x[At(j)] = plot.XTransform(s * random());
            y[At(j)] = plot.YTransform(random());
            // Once the tries are spent, the symbol is only put somewhere: it has failed.
            if (trialsLeft <= 0) break;
            --trialsLeft;
            const double xj = x[At(j)], yj = y[At(j)];
            const bool inside = xj + rj <= plot.Right - 2 && xj - rj >= plot.Left + 2 && yj + rj <= plot.Bottom - 2 &&
                                yj - rj >= plot.Top + 2 && (s < 0 ? xj + rj <= centre - 2 : xj - rj >= centre + 2);
            // A 101st try only moves the symbol: after 100 misses it has failed.
            fitted = attempt <= 100 && inside && !placed.AnyNear(xj, yj, conflict);
        }
        if (!fitted) ++failures;
        // A failed symbol is recorded too: it will be drawn where it was left, and later symbols
        // keep clear of it.
        placed.Add(j, x[At(j)], y[At(j)]);
    }
    return failures;
}

void DrawGlimmetPacking(PlotClass& plot, const GlimmetSymbols& symbols, const GlimmetPacking& packing, Symbol shape)
{
    const int n = std::min(UBound(symbols.Values), UBound(packing.R));
    plot.Opacity = 80;
    plot.SX.assign(1, 0);
    plot.SY.assign(1, 0);
    plot.SObs.assign(1, 0);
    for (int j = 1; j <= n; ++j) {
        // Set before the colour call, which takes no row of its own.
        plot.CurrentObservation = symbols.Rows[At(j)];
        plot.SetObservationColour();
        const double xj = packing.X[At(j)], yj = packing.Y[At(j)], rj = packing.R[At(j)];
        if (shape == Symbol::Square) plot.DrawRectBorder(xj - rj, yj - rj, 2 * rj, 2 * rj);
        else plot.DrawOvalBorder(xj, yj, rj, rj);
    }
    plot.Opacity = 100;
}

// Thins by position, not by value, and returns everything when there is nothing to thin or most is
// below 1.
GlimmetSymbols EvenSample(const GlimmetSymbols& symbols, int most)
{
    const int n = UBound(symbols.Values);
    if (n <= most || most < 1) return symbols;
    GlimmetSymbols sample;
    // The range of the full set is kept, so a value gets the same radius whether or not others
    // were left out.
    sample.Low = symbols.Low;
    sample.High = symbols.High;
    const double stride = static_cast<double>(n) / most;
    for (int k = 0; k < most; ++k) {
        // The stride is above 1, so no symbol is taken twice: 4 of 10 gives a stride of 2.5 and
        // picks 1, 3, 6 and 8.
        const int j = std::clamp(1 + static_cast<int>(k * stride), 1, n);
        sample.Values.push_back(symbols.Values[At(j)]);
        sample.Groups.push_back(symbols.Groups[At(j)]);
        sample.Rows.push_back(symbols.Rows[At(j)]);
    }
    return sample;
}

std::optional<GlimmetSearch> DrawGlimmet(PlotClass& plot, const DataModel& data, const Choice& choice,
                                         Symbol shape, const Uniform& random)
{
    plot.Left = 10;
    plot.Clear();
    GlimmetSymbols symbols;
    Extraction::CodedColumn column = Extraction::NumericalCutTwoGroups(
        data, choice.Variable, choice.Group, choice.XLevel, choice.YLevel, QStringLiteral("Sqrt"));
    symbols.Values = std::move(column.Values);
    symbols.Groups = std::move(column.Codes);
    if (UBound(symbols.Values) < 1) {
        return std::nullopt;
    }
    symbols.Rows = std::move(column.Rows);
    symbols.Low = Numerics::Minimum(symbols.Values);
    symbols.High = Numerics::Maximum(symbols.Values);
    // Equal values would leave no range to size by. A common value of 4 gets 3.6 to 4.4 and a
    // share of 0.5; a common 0 stays without range, which GlimmetJiggle handles.
    if (symbols.Low == symbols.High) {
        symbols.Low *= 0.9;
        symbols.High *= 1.1;
    }
    plot.Ymin = 0;
    plot.Ymax = 1;
    plot.Xmin = -1;
    plot.Xmax = 1;
    GlimmetSearch search;
    search.Values = UBound(symbols.Values);
    const GlimmetSymbols shown = EvenSample(symbols, MostSymbols);
    search.Shown = UBound(shown.Values);
    long long trialsLeft = MostTrials;
    GlimmetPacking packing;
    double packed = 0; // the multiplier of the last packing
    // Each call replaces packing, so packing and packed always describe the same, latest attempt.
    auto packingFails = [&](double m) {
        ++search.Packings;
        packed = m;
        return GlimmetJiggle(plot, shown, m, shape, packing, trialsLeft, random) > 0;
    };
    double lower = 1, upper = 1;
    bool failed = false;
    // Tries 2, 4, 8 and so on until one fails. A first failure at 16 leaves 8 as lower, which
    // fitted, and 16 as upper; a failure at 2 leaves 1, not yet tried.
    for (int doubling = 1; doubling <= MostDoublings && !failed && trialsLeft > 0; ++doubling) {
        lower = upper;
        upper = 2 * upper;
        failed = packingFails(upper);
    }
    // Halves the bracket down to 0.5: from 8 and 16 that takes four packings.
    while (upper - lower > 0.5 && trialsLeft > 0) {
        const double middle = (lower + upper) / 2;
        failed = packingFails(middle);
        (failed ? upper : lower) = middle;
    }
    // Needed only when the last packing failed, since otherwise it already stands at lower.
    // Positions are random, so the same multiplier may fit on another attempt.
    for (int repeat = 1; failed && repeat <= MostRepeats && trialsLeft > 0; ++repeat) failed = packingFails(lower);
    // Short of tries, the search may end on a packing at another multiplier than lower.
    search.Multiplier = packed;
    search.Complete = !failed;
    search.Trials = MostTrials - trialsLeft;
    plot.Clear();
    plot.Frame = false;
    plot.SetColour(Colours::Black);
    plot.DrawRect(plot.Left, plot.Top, plot.Width(), plot.Height());
    plot.DrawLine(plot.CenterH(), plot.Top, plot.CenterH(), plot.Bottom);
    DrawGlimmetPacking(plot, shown, packing, shape);
    if (search.Shown < search.Values)
        plot.DrawStringCenter(QStringLiteral("%1 of the %2 values shown, taken evenly").arg(search.Shown).arg(search.Values),
                              plot.CenterH(), plot.Bottom + 28);
    // The names follow the placement in GlimmetJiggle, where group 1 takes the left half and the
    // other group the right.
    plot.DrawStringCenter(choice.YName, static_cast<int>(plot.Left + 3 * plot.Width() / 4.0), plot.Bottom + 13);
    plot.DrawStringCenter(choice.XName, static_cast<int>(plot.Left + plot.Width() / 4.0), plot.Bottom + 13);
    return search;
}

} // namespace TwoSample
