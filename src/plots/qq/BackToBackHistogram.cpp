/*
 * Tallies the values of two samples into one set of equal bins and draws the counts as horizontal
 * bars, back to back about a centre line. DrawHistogram reads the whole variable first, which
 * fixes the axis range and the bins, then passes over each sample once to fill BinTallies. Drawing
 * waits until both sides are tallied, because the bar scale needs the largest count of either
 * side. The colouring decides which tallies are filled and whether a bar is split by group,
 * shaded, or plain black.
 */
#include "plots/qq/BackToBackHistogram.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/common/Colouring.h"
#include "plots/qq/Samples.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/LevelsTogether.h"
#include "plots/univariate/QuantileGroups.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Arrays::At;

namespace TwoSample {

namespace {

// Per side (1 the X level, 2 the Y level) and bin: the count; under a categorical colouring
// the counts by colour group as drawn (0 for none; the most frequent levels apart, then the
// rest together: a tally per level of half a million would outgrow memory); under a numeric
// one the count with a colouring value and the sum of their shades.
struct BinTallies {
    int Bins = 0;
    int Levels = 0;
    std::vector<double> Count, Present;
    std::vector<double> Shade;
    std::vector<double> ByLevel;
    // Sides and bins count from 1, and slot 0 of each side stays empty: with 8 bins a side takes 9
    // cells, so side 2, bin 3 is cell 12. Inside the struct this name hides Arrays::At.
    std::size_t At(int side, int bin) const { return static_cast<std::size_t>((side - 1) * (Bins + 1) + bin); }
    double& LevelCount(int side, int bin, int k)
    {
        // The group runs fastest, from 0 to Levels, so the parts of one bar lie next to each
        // other.
        return ByLevel[At(side, bin) * static_cast<std::size_t>(Levels + 1) + static_cast<std::size_t>(k)];
    }
    BinTallies(int bins, int levels) : Bins(bins), Levels(levels)
    {
        const std::size_t cells = 2 * static_cast<std::size_t>(bins + 1);
        Count.assign(cells, 0.0);
        Present.assign(cells, 0.0);
        Shade.assign(cells, 0.0);
        ByLevel.assign(cells * static_cast<std::size_t>(levels + 1), 0.0);
    }
};

} // namespace

int DefaultBins(int n) { return n > 1 ? std::max(1, static_cast<int>(std::ceil(std::log2(n)))) : 1; }

std::optional<int> DrawHistogram(PlotClass& plot, const DataModel& data, const Choice& choice,
                                 double& binSlider, bool binsChosen)
{
    plot.Clear();
    plot.Top = Univariate::FrameTop;
    plot.Frame = false;
    const Side whole = TakeSide(data, choice, 0);
    const std::vector<double>& all = whole.Values;
    if (UBound(all) < 1) {
        return std::nullopt;
    }
    // The default bin count is that of the observations the rows stand for.
    const double n = whole.Observations();
    plot.Ymin = Numerics::Minimum(all);
    plot.Ymax = Numerics::Maximum(all);
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    // A categorical colouring whose index lies past the groups counts as neither case here: its
    // bars come out black, though still outlined.
    const bool categorical = colouring.Mode == Colouring::Mode::Categorical && colouring.Index <= UBound(data.Groups());
    const bool shaded = colouring.Mode == Colouring::Mode::Numeric;
    if (categorical) Univariate::WriteTogetherNote(plot, data, colouring.Index);
    plot.VerticalAxis(choice.VariableName);
    // The default goes back to the caller through binSlider. The observation count is a double and
    // is capped before the cast, since converting a value beyond int's range is undefined. 100
    // observations have a log2 of 6.64 and get 7 bins.
    if (!binsChosen) binSlider = DefaultBins(static_cast<int>(std::min(n, double(std::numeric_limits<int>::max()))));
    const int bins = std::max(1, static_cast<int>(std::lround(binSlider)));
    const double w = plot.Yrange() / bins;

    const int groups = categorical ? Univariate::GroupCount(data, colouring.Index) : 0;
    const int apart = categorical ? Univariate::LevelsApart(data, colouring.Index) : 0;
    BinTallies t(bins, groups);
    const int sideLevel[] = {0, choice.XLevel, choice.YLevel};
    for (int side = 1; side <= 2; ++side) {
        const Side cut = TakeSide(data, choice, sideLevel[side]);
        const std::vector<double>& values = cut.Values;
        std::vector<int> drawn;
        if (categorical) {
            std::vector<int> codes(values.size(), 0);
            // cut.Rows leads from a position in the sample to the row of the data, where the codes
            // are kept.
            for (int j = 1; j <= UBound(values); ++j) codes[At(j)] = data.Code()[At(colouring.Index)][At(cut.Rows[At(j)])];
            drawn = Univariate::CodesAsDrawn(data, colouring.Index, codes);
        }
        for (int j = 1; j <= UBound(values); ++j) {
            const int r = cut.Rows[At(j)];
            // Bins closed on the right, the smallest value in bin 1; a range of no width
            // puts every value there.
            const double position = w > 0 ? std::ceil((values[At(j)] - plot.Ymin) / w) : 1.0;
            // With Ymin 0 and w 2, the value 4 gives 2 and stays in bin 2, while 4.1 goes to bin
            // 3. The minimum gives 0 and is lifted to bin 1; the upper limit catches a maximum
            // that rounding pushes past the last bin.
            const int b = static_cast<int>(std::clamp(position, 1.0, static_cast<double>(bins)));
            const double count = Univariate::CountOf(cut.Counts, j);
            t.Count[t.At(side, b)] += count;
            if (categorical) {
                t.LevelCount(side, b, drawn[At(j)]) += count;
            } else if (shaded && Colouring::ColourValuePresent(data, colouring.Index, r)) {
                // Both sums are weighted: a row standing for 3 observations adds 3 here and three
                // times its colour level to Shade.
                t.Present[t.At(side, b)] += count;
                t.Shade[t.At(side, b)] += count * data.ColourLevelOf(r);
            }
        }
    }
    const double most = *std::max_element(t.Count.begin(), t.Count.end());
    // The scale below divides by most. With both samples empty the axis stays, without bars or
    // half names.
    if (most == 0) {
        return bins;
    }

    plot.Opacity = 80;
    const double cx = plot.Left + plot.Width() / 2.0;
    // Bars start 2 pixels from the centre, so the longest one ends 3 pixels short of the plot's
    // edge. Both sides share the unit, which keeps their lengths comparable.
    const double unit = (plot.Width() / 2.0 - 5) / most;
    const double bh = static_cast<double>(plot.Height()) / bins;
    for (int side = 1; side <= 2; ++side) {
        // 1 for side 1, to the right, and -1 for side 2, to the left.
        const int sign = 3 - 2 * side;
        const double x0 = cx + 2 * sign;
        for (int b = 1; b <= bins; ++b) {
            const double count = t.Count[t.At(side, b)];
            if (count == 0) continue;
            // Bin 1 sits at the bottom, and the negative height draws each bar upwards from here.
            const double bottom = plot.Bottom - (b - 1) * bh;
            if (categorical) {
                // Counted in observations, not pixels: each group's part starts where the previous
                // one ended, going outwards from the centre.
                double along = 0;
                for (int k = 0; k <= groups; ++k) {
                    const double part = t.LevelCount(side, b, k);
                    if (part == 0) continue;
                    plot.SetColour(k > apart ? Univariate::RestOfLevels : Numerics::GroupColour(k));
                    plot.FillRectBorder(x0 + sign * along * unit, bottom, sign * part * unit, -bh);
                    along += part;
                }
            } else {
                // The shade sum over the bar's full count, also when some values are missing.
                plot.SetColour(shaded ? Graphs::ShadeColour(t.Shade[t.At(side, b)] / count) : Colours::Black);
                plot.FillRect(x0, bottom, sign * count * unit, -bh);
                const double missing = count - t.Present[t.At(side, b)];
                if (shaded && missing > 0) {
                    // The part without a colouring value is painted over the bar's inner end: with
                    // 10 counted and 7 present, the 3 units next to the centre.
                    plot.SetColour(Graphs::ShadeColour(-1));
                    plot.FillRect(x0, bottom, sign * missing * unit, -bh);
                }
            }
            if (colouring.Mode != Colouring::Mode::None) {
                plot.SetColour(Colours::Black);
                plot.DrawRect(x0, bottom, sign * count * unit, -bh);
            }
        }
    }
    TwoSample::WriteHalfNames(plot, choice);
    return bins;
}

} // namespace TwoSample
