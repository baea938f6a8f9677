#include "plots/univariate/DotPlot.h"

#include "data/DataModel.h"
#include "data/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plots/univariate/HistogramBins.h"

#include <cmath>

using Arrays::At;

namespace Univariate {

int BandCentre(int start, int span, int band, int bands)
{
    const double centre = (start + static_cast<double>(span * band) / bands) - static_cast<double>(span) / (2 * bands);
    return static_cast<int>(centre);
}

int JitterWidth(int span, int bands, int slider)
{
    int base = bands > 0 ? static_cast<int>((0.3 * span) / bands) : static_cast<int>(0.3 * span);
    if (base > 50) base = 50;
    return static_cast<int>(std::lround(base * (slider / 50.0)));
}

void DrawDotPlot(PlotClass& plot, DataModel& data, std::vector<double>& x, int variable, int split,
                 const QString& label, const DotPlotChoice& choice)
{
    if (UBound(x) < 1) return;
    double lo = Numerics::Minimum(x), hi = Numerics::Maximum(x);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    WidenEqualRange(lo, hi);
    const bool horizontal = choice.Dots.Horizontal;
    plot.Left = 10;
    if (horizontal) {
        plot.Xmin = lo;
        plot.Xmax = hi;
    } else {
        plot.Ymin = lo;
        plot.Ymax = hi;
        plot.VerticalAxis(label);
    }
    const int start = plot.LeftSwap(horizontal);
    const int span = plot.WidthSwap(horizontal);

    if (split <= 0) {
        DrawDots(plot, data, x, plot.CenterHSwap(horizontal), JitterWidth(span, 0, choice.Jitter), 0, choice.Dots);
    } else {
        const int bands = split <= UBound(data.Groups) ? data.Groups[At(split)] : 0;
        std::vector<QString> labels;
        data.Names(split, labels);
        labels.resize(At(bands) + 1);
        std::vector<int> order;
        if (choice.OrderByMean || choice.NumericSplit)
            order = BandOrder(LevelKeys(data, variable, split, !choice.OrderByMean), choice.Reverse);
        else
            Numerics::IdentityPermutation(bands, order);
        order.resize(At(bands) + 1, 0);
        plot.SetColour(Colours::Black);
        if (horizontal) {
            plot.Left = Graphs::MaximumWidth(plot.g, labels) + 15 + plot.g.TextHeight();
            plot.DrawVerticalText(choice.SplitName, 2, plot.Top + plot.Height() / 2.0);
            for (int v = 1; v <= bands; ++v)
                plot.DrawStringRight(labels[At(order[At(v)])], plot.Left - 10, BandCentre(start, span, v, bands));
        }
        const int jitter = JitterWidth(span, bands, choice.Jitter);
        std::vector<double> band;
        for (int v = 1; v <= bands; ++v) {
            const int level = order[At(v)];
            Numerics::NumericalCut(data, variable, split, level, band, choice.Transform);
            const int centre = BandCentre(start, span, v, bands);
            DrawDots(plot, data, band, centre, jitter, 0, choice.Dots);
            plot.SetColour(Colours::Black);
            if (!horizontal) plot.DrawStringCenter(labels[At(level)], centre, plot.Bottom + 2);
        }
        if (!horizontal)
            plot.DrawStringCenter(choice.SplitName, plot.CenterH(), plot.Bottom + 2 + plot.g.TextHeight() + 2);
    }
    if (horizontal) plot.HorizontalAxis(label);
}

} // namespace Univariate
