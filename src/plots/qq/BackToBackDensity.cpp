#include "plots/qq/BackToBackDensity.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "density/DensityEstimates.h"
#include "density/Kernels.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Colours.h"
#include "plot/EmptyRange.h"
#include "plot/PlotClass.h"
#include "plots/common/Colouring.h"
#include "plots/qq/Samples.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/LevelsTogether.h"
#include "plots/univariate/QuantileGroups.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace TwoSample {

namespace {

constexpr int GridPoints = 256;

// Layer j of side s (1 the X sample, 2 the Y sample) at grid point i: the weighted
// densities of colour levels 1 to j added up (one layer without shading).
class Layers {
public:
    explicit Layers(int layers) : layers_(layers), values_(2 * static_cast<std::size_t>(layers + 1) * (GridPoints + 1))
    {
    }
    double& operator()(int i, int j, int s)
    {
        const auto row = static_cast<std::size_t>((s - 1) * (layers_ + 1) + j);
        return values_[row * (GridPoints + 1) + static_cast<std::size_t>(i)];
    }
    int Count() const { return layers_; }

private:
    int layers_;
    std::vector<double> values_;
};

// Values with their counts (element 0 alone while each counts once).
struct Part {
    std::vector<double> Values{0.0};
    Univariate::ValueCounts Counts{0.0};
};

// Adds the estimate of the values, weighted by the observations they stand for over nMax,
// to layer j of side s on top of layer j - 1; returns the largest value set.
double AddLayer(Layers& layers, int j, int s, const Part& part, double nMax, const std::string& kernel, double h,
                double lo, double hi)
{
    std::vector<double> density;
    const bool counted = part.Counts.size() > 1;
    if (UBound(part.Values) >= 1)
        Numerics::DensityEstimates(kernel, part.Values, h, lo, hi, density, counted ? &part.Counts : nullptr);
    const bool estimated = UBound(density) == GridPoints;
    const double weight = Univariate::ObservationsOf(part.Counts, UBound(part.Values)) / nMax;
    double most = 0;
    for (int i = 1; i <= GridPoints; ++i) {
        layers(i, j, s) = layers(i, j - 1, s) + (estimated ? density[At(i)] * weight : 0.0);
        most = std::max(most, layers(i, j, s));
    }
    return most;
}

// A side's sample split by the colouring's groups as drawn, 1 .. groups (the levels apart,
// then the rest together), each group's values in row order: one pass over the sample
// serves every group.
std::vector<Part> ByColour(const DataModel& data, const Side& sample, int colour, int groups)
{
    std::vector<Part> parts(At(std::max(groups, 0)) + 1);
    if (colour < 1 || colour > UBound(data.Code())) return parts;
    const auto& codes = data.Code()[At(colour)];
    std::vector<int> sampleCodes(sample.Values.size(), 0);
    for (int i = 1; i <= UBound(sample.Values); ++i) sampleCodes[At(i)] = codes[At(sample.Rows[At(i)])];
    const std::vector<int> drawn = Univariate::CodesAsDrawn(data, colour, sampleCodes);
    for (int i = 1; i <= UBound(sample.Values); ++i) {
        const int j = drawn[At(i)];
        if (j < 1 || j > groups) continue;
        parts[At(j)].Values.push_back(sample.Values[At(i)]);
        if (sample.Counts.size() > 1) parts[At(j)].Counts.push_back(sample.Counts[At(i)]);
    }
    return parts;
}

} // namespace

std::optional<DensityDrawing> DrawDensities(PlotClass& plot, const DataModel& data, const Choice& choice,
                                            const QString& kernel, double divisor)
{
    plot.Clear();
    plot.Top = Univariate::FrameTop;
    plot.Frame = false;
    const std::vector<double> all = TakeSide(data, choice, 0).Values;
    if (UBound(all) < 1) {
        return std::nullopt;
    }
    double min = Numerics::Minimum(all), max = Numerics::Maximum(all);
    Graphs::WidenEmptyRange(min, max);
    DensityDrawing drawing;
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    const bool shaded = colouring.Mode == Colouring::Mode::Categorical;
    if (colouring.Mode == Colouring::Mode::Numeric)
        drawing.Message = QStringLiteral("Density shading is not available");
    const std::string kernelName = kernel.toStdString();
    const double h = KernelDensityEstimation::KernelEquivalence(kernelName) * (max - min) / divisor;
    drawing.Bandwidth = h;
    const double lo = min - 3 * h, hi = max + 3 * h, step = (hi - lo) / GridPoints;
    plot.Ymin = min - 0.1 * (max - min);
    plot.Ymax = max + 0.1 * (max - min);
    if (shaded) Univariate::WriteTogetherNote(plot, data, colouring.Index);
    plot.VerticalAxis(choice.VariableName);

    const int levels[] = {0, choice.XLevel, choice.YLevel};
    Side columns[3];
    for (int s = 1; s <= 2; ++s) columns[s] = TakeSide(data, choice, levels[s]);
    const double nMax = std::max(columns[1].Observations(), columns[2].Observations());
    // A layer per colour group as drawn: the levels apart, then the rest together.
    const int colours = shaded && colouring.Index <= UBound(data.Groups()) ? Univariate::GroupCount(data, colouring.Index) : 0;
    const int apart = shaded ? Univariate::LevelsApart(data, colouring.Index) : 0;
    Layers layers(shaded ? colours : 1);
    double maxD = 0;
    for (int s = 1; s <= 2 && nMax > 0; ++s) {
        if (!shaded) {
            maxD = std::max(maxD, AddLayer(layers, 1, s, {columns[s].Values, columns[s].Counts}, nMax, kernelName, h, lo, hi));
            continue;
        }
        const std::vector<Part> parts = ByColour(data, columns[s], colouring.Index, colours);
        for (int j = 1; j <= colours; ++j) maxD = std::max(maxD, AddLayer(layers, j, s, parts[At(j)], nMax, kernelName, h, lo, hi));
    }

    const double cx = plot.Left + plot.Width() / 2.0;
    plot.SetColour(Colours::Black);
    plot.DrawLine(cx, plot.Top, cx, plot.Bottom);
    // Grid point i stands at lo + i step, where the estimator puts it.
    const int first = std::max(static_cast<int>(std::ceil((plot.Ymin - lo) / step)), 1);
    const int last = std::min(static_cast<int>(std::floor((plot.Ymax - lo) / step)), GridPoints);
    // Both samples empty leave no scale: no halves.
    if (maxD > 0 && first <= last) {
        const double scale = (plot.Width() / 2.0 - 3) / maxD;
        auto y = [&](int i) { return plot.YTransform(lo + i * step); };
        for (int j = layers.Count(); j >= 1; --j) {
            plot.Opacity = 90;
            plot.SetColour(!shaded ? Colours::Black : j <= apart ? Numerics::GroupColour(j) : Univariate::RestOfLevels);
            for (int s = 1; s <= 2; ++s) {
                const double sign = s == 1 ? 1 : -1;
                std::vector<double> half{0.0, cx + 2 * sign, y(first)};
                for (int i = first; i <= last; ++i) {
                    half.push_back(cx + sign * (2 + scale * layers(i, j, s)));
                    half.push_back(y(i));
                }
                half.push_back(cx + 2 * sign);
                half.push_back(y(last));
                plot.FillPolygon(half);
            }
        }
    }
    plot.SetColour(Colours::Black);
    TwoSample::WriteHalfNames(plot, choice);
    return drawing;
}

} // namespace TwoSample
