/*
 * Lays jittered dots along a shared value axis, in one central band or in one band per level. The
 * value axis must start successfully first; the band count then sets the jitter width, the keys
 * set the band order, and DrawLevelBands hands each band's values and centre to DrawDots. One
 * random generator runs through the bands, so the dots' drift depends on the seed and on the order
 * of drawing.
 */
#include "plots/univariate/DotPlot.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "plot/PlotClass.h"
#include "plots/univariate/LevelBands.h"
#include "plots/univariate/LevelsTogether.h"
#include "plots/univariate/ShapeRoom.h"

#include <cmath>

using Arrays::At;

namespace Univariate {

// With a span of 600, 3 bands and a slider of 25, a band's share is 60, the cap makes it 50 and
// the slider halves it to 25.
int JitterWidth(int span, int bands, int slider)
{
    int base = bands > 0 ? static_cast<int>((0.3 * span) / bands) : static_cast<int>(0.3 * span);
    if (base > 50) base = 50;
    return static_cast<int>(std::lround(base * (slider / 50.0)));
}

void DrawDotPlot(PlotClass& plot, const DataModel& data, std::vector<double>& x, const std::vector<int>& rows,
                 const std::vector<int>& codes, int variable, int split, const QString& label,
                 const DotPlotChoice& choice)
{
    const bool horizontal = choice.Dots.Horizontal;
    if (UBound(x) >= 1 && split > 0) WriteTogetherNote(plot, data, split);
    if (!StartValueAxis(plot, x, label, horizontal)) return;
    const int span = plot.WidthSwap(horizontal);
    // Past the levels a reader can tell apart, the most frequent each in a band, the
    // others together in the last.
    const int levels = split > 0 && split <= UBound(data.Groups()) ? data.Groups()[At(split)] : 0;
    const bool together = split > 0 && DrawsLevelsTogether(data, split);
    const int bands = together ? LevelsApart(data, split) + 1 : levels;
    ReserveShapes(plot, UBound(x), 0, 1, bands);
    std::mt19937_64 random(choice.Seed);
    if (split <= 0) {
        const int jitter = JitterWidth(span, 0, choice.Jitter);
        DrawDots(plot, data, x, rows, plot.CenterHSwap(horizontal), jitter, 0, choice.Dots, random);
    } else {
        const int apart = together ? bands - 1 : bands;
        std::vector<int> order;
        // OrderByMean wins when both flags are set: the last argument of LevelKeys is true only
        // without it.
        if (choice.OrderByMean || choice.NumericSplit) {
            std::vector<double> keys = LevelKeys(data, variable, split, !choice.OrderByMean);
            // Slot 0 is padding, so apart + 1 entries hold the keys of bands 1 to apart; the
            // shared last band has no key and is appended after sorting.
            keys.resize(At(apart) + 1, 0.0);
            order = SplitOrder(data, split, std::move(keys), choice.Reverse);
        } else {
            Numerics::IdentityPermutation(apart, order);
        }
        order.resize(At(apart) + 1, 0);
        if (together) order.push_back(bands); // the rest last, whatever the order
        const int jitter = JitterWidth(span, bands, choice.Jitter);
        DrawLevelBands(
            plot, data, x, rows, together ? CodesAsDrawn(data, split, codes) : codes, split, order, choice.SplitName,
            horizontal,
            [&](std::vector<double>& band, const std::vector<int>& bandRows, int, int centre) {
                DrawDots(plot, data, band, bandRows, centre, jitter, 0, choice.Dots, random);
            },
            together ? TogetherName(data, split) : QString());
    }
    if (horizontal) plot.HorizontalAxis(label);
}

} // namespace Univariate
