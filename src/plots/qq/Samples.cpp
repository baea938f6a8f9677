/*
 * Extracts the samples that the two-sample drawings share, and draws the axes and names around
 * them. TakeSide pulls one level's values and drops rows counted 0, Sorted orders them with their
 * counts, and TakeSamples does both for X and Y and refuses an empty side. Arrays run from index 1
 * throughout, with element 0 as a placeholder.
 */
#include "plots/qq/Samples.h"

#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

namespace TwoSample {

Side TakeSide(const DataModel& data, const Choice& choice, int level)
{
    Extraction::Column column = level > 0 ? Extraction::NumericalCut(data, choice.Variable, choice.Group, level, QString())
                                          : Extraction::Numerical(data, choice.Variable, QString());
    Side side;
    side.Values = std::move(column.Values);
    side.Rows = std::move(column.Rows);
    // KeepCounted also takes codes and sizes; there are none here, so it gets arrays holding just
    // the placeholder.
    std::vector<int> noCodes{0};
    std::vector<double> noSizes{0.0};
    side.Counts = Univariate::KeepCounted(data, side.Values, noCodes, side.Rows, noSizes);
    return side;
}

namespace {

// Takes the side by value so its arrays can be moved out; the row numbers are dropped, as sorting
// breaks their match with the values.
Numerics::CountedValues Sorted(Side side)
{
    Numerics::CountedValues sorted;
    // A lone placeholder means each value counts once, so a plain sort will do. Otherwise values
    // and counts must be sorted together to stay paired.
    if (side.Counts.size() <= 1) {
        Numerics::OneSort(side.Values);
        return Numerics::CountedOnce(std::move(side.Values));
    }
    sorted.Values = std::move(side.Values);
    sorted.Counts = std::move(side.Counts);
    Numerics::SortCounted(sorted);
    return sorted;
}

} // namespace

std::optional<SortedSamples> TakeSamples(const DataModel& data, const Choice& choice)
{
    SortedSamples samples;
    samples.X = Sorted(TakeSide(data, choice, choice.XLevel));
    samples.Y = Sorted(TakeSide(data, choice, choice.YLevel));
    if (UBound(samples.X.Values) < 1 || UBound(samples.Y.Values) < 1) return std::nullopt;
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
    // The names are centred on the quarter points: Left = 50 and a width of 400 give 150 and 350.
    const int left = static_cast<int>(plot.Left + plot.Width() / 4.0);
    const int right = static_cast<int>(plot.Left + 3 * plot.Width() / 4.0);
    const std::vector<AxisNames::Name> names = {{1, choice.YName, static_cast<double>(left)},
                                                {2, choice.XName, static_cast<double>(right)}};
    AxisNames::WriteBelow(plot, names, plot.Left, plot.Right, plot.Bottom + 13);
}

} // namespace TwoSample
