#include "plots/qq/Samples.h"

#include "model/Extraction.h"
#include "numerics/Sorting.h"
#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

namespace TwoSample {

std::optional<SortedSamples> TakeSamples(const DataModel& data, const Choice& choice)
{
    SortedSamples samples;
    samples.X = Extraction::NumericalCut(data, choice.Variable, choice.Group, choice.XLevel, QString()).Values;
    samples.Y = Extraction::NumericalCut(data, choice.Variable, choice.Group, choice.YLevel, QString()).Values;
    if (samples.NX() < 1 || samples.NY() < 1) return std::nullopt;
    Numerics::OneSort(samples.X);
    Numerics::OneSort(samples.Y);
    return samples;
}

void AxesAndDiagonal(PlotClass& plot, const Choice& choice)
{
    // The vertical axis first: its labels fix the left margin the horizontal one uses.
    plot.VerticalAxis(choice.VariableName + QStringLiteral(" - ") + choice.YName);
    plot.HorizontalAxis(choice.VariableName + QStringLiteral(" - ") + choice.XName);
    plot.SetColour(Graphs::VeryLight(Colours::Black));
    plot.DrawClipLine(plot.Xmin, plot.Ymin, plot.Xmax, plot.Ymax);
    plot.SetColour(Colours::Black);
}

void WriteHalfNames(PlotClass& plot, const Choice& choice)
{
    const int left = static_cast<int>(plot.Left + plot.Width() / 4.0);
    const int right = static_cast<int>(plot.Left + 3 * plot.Width() / 4.0);
    const std::vector<AxisNames::Name> names = {{1, choice.YName, static_cast<double>(left)},
                                                {2, choice.XName, static_cast<double>(right)}};
    AxisNames::WriteBelow(plot, names, plot.Left, plot.Right, plot.Bottom + 13);
}

} // namespace TwoSample
