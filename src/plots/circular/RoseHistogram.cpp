/*
 * Sorts a sample's wrapped values into equal sectors and draws each sector as a wedge. DrawRose
 * tallies the sample once, scales each count by the largest, and has DrawBar outline the wedge or
 * its stacked pieces. All outlines share one vertex buffer that every DrawBar call refills, so a
 * shape must be filled or stroked before the next is built. Sectors, levels and values are indexed
 * from 1.
 */
#include "plots/circular/RoseHistogram.h"

#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/circular/CircleFrame.h"
#include "plots/circular/CircularSample.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Circular::Rose {

// The cast truncates, so 0.5 gives 15 (from 15.5) and 30 is reached only at the slider's very end.
int SectorCount(double xSlider) { return static_cast<int>(29 * xSlider + 1); }

int SectorOf(double part, double whole, int k)
{
    // Testing this before dividing also keeps a zero whole out of the division below.
    if (std::abs(part) >= std::abs(whole)) return 1; // part and whole share their sign
    // Multiplying first keeps boundaries exact: 50 of 60 at k = 6 is 300 / 60 = 5, hence sector 6.
    const double s = std::floor((k * part) / whole) + 1;
    // The range is tested before the cast; a NaN fails both comparisons and lands in sector 1.
    return s >= 1 && s <= k ? static_cast<int>(s) : 1;
}

Tally CountSectors(const Sample& sample, int k)
{
    Tally tally;
    tally.Sectors = k;
    const std::size_t sectors = At(k) + 1;
    tally.Count.assign(sectors, 0.0);
    tally.ShadeSum.assign(sectors, 0.0);
    tally.ShadeCount.assign(sectors, 0.0);
    const bool categorical = sample.Mode == Colouring::Mode::Categorical;
    // Sized only under categorical colouring, so other modes must not index it; slot 0 takes the
    // values without a level.
    if (categorical) tally.LevelCount.assign(sectors, std::vector<double>(At(sample.Levels) + 1, 0.0));
    for (int i = 1; i <= sample.Count(); ++i) {
        const std::size_t s = At(SectorOf(sample.Wrapped[At(i)], sample.Modulus, k));
        const double w = sample.CountOf(i);
        tally.Count[s] += w;
        if (categorical) tally.LevelCount[s][At(sample.Codes[At(i)])] += w;
        // A negative shade marks a missing colour value: it still lengthens the wedge through
        // Count but stays out of the mean shade.
        if (sample.Mode == Colouring::Mode::Numeric && sample.Shades[At(i)] >= 0) {
            tally.ShadeCount[s] += w;
            tally.ShadeSum[s] += w * sample.Shades[At(i)];
        }
    }
    for (int s = 1; s <= k; ++s) tally.Largest = std::max(tally.Largest, tally.Count[At(s)]);
    return tally;
}

std::vector<Piece> StackedPieces(const std::vector<double>& levelCounts, double length)
{
    // Starts at level 1, so values without a level do not affect the shares.
    double total = 0;
    for (int l = 1; l <= UBound(levelCounts); ++l) total += levelCounts[At(l)];
    std::vector<Piece> pieces;
    if (total == 0) return pieces;
    double below = 0;
    double inner = 0;
    for (int l = 1; l <= UBound(levelCounts); ++l) {
        if (levelCounts[At(l)] == 0) continue;
        below += levelCounts[At(l)];
        // With counts 1 and 3 and length 1, the boundaries fall at sqrt(1/4) = 0.5 and at 1.
        const double outer = std::sqrt(below / total) * length;
        pieces.push_back({l, inner, outer});
        inner = outer;
    }
    return pieces;
}

void DrawBar(double cx, double cy, double startTurn, double endTurn, double radius, double innerLevel,
             double outerLevel, std::vector<double>& vertices)
{
    vertices.assign(1, 0.0);
    const double rIn = radius * (0.9 * innerLevel + 0.05);
    const double rOut = radius * (0.9 * outerLevel + 0.05);
    const Circle circle{cx, cy, radius};
    auto add = [&](double turn, double r) {
        vertices.push_back(circle.X(r, TwoPi * turn));
        vertices.push_back(circle.Y(r, TwoPi * turn));
    };
    const double span = endTurn - startTurn;
    // A full circle takes 40 steps; from four equal sectors upwards the minimum of 10 applies.
    const int m = std::max(10, static_cast<int>(std::round(40 * span)));
    add(startTurn, rIn);
    for (int i = 0; i <= m; ++i) add(startTurn + span * i / m, rOut);
    // Running backwards keeps the outline from crossing itself.
    for (int i = m; i >= 0; --i) add(startTurn + span * i / m, rIn);
    vertices.push_back(vertices[1]);
    vertices.push_back(vertices[2]);
}

void DrawRose(PlotClass& plot, const Sample& sample, const Circle& circle, int k)
{
    const Tally tally = CountSectors(sample, k);
    std::vector<double> vertices;
    auto bar = [&](int s, double inner, double outer) {
        // At k = 4, sector 2 spans turns 0.25 to 0.5; the floating-point operands avoid integer
        // division.
        DrawBar(circle.Cx, circle.Cy, (s - 1.0) / k, static_cast<double>(s) / k, circle.R, inner, outer, vertices);
    };
    plot.Opacity = 90;
    for (int s = 1; s <= k; ++s) {
        const double count = tally.Count[At(s)];
        // Largest is above 0 unless every value is counted 0: then no wedge has a length.
        const double length = tally.Largest > 0 ? count / tally.Largest : 0.0;
        switch (sample.Mode) {
        case Colouring::Mode::None:
            plot.SetColour(Colours::Black);
            plot.CurrentThickness = 1;
            bar(s, 0, length);
            plot.Opacity = 90;
            plot.FillPolygon(vertices);
            plot.Opacity = 100;
            plot.DrawCurve(vertices);
            break;
        case Colouring::Mode::Categorical:
            if (count == 0) break;
            plot.Opacity = 90;
            for (const Piece& piece : StackedPieces(tally.LevelCount[At(s)], length)) {
                plot.SetColour(Numerics::GroupColour(piece.Level));
                bar(s, piece.Inner, piece.Outer);
                plot.FillPolygon(vertices);
            }
            // The buffer still holds the last piece, so the whole wedge is rebuilt for an outline
            // drawn over the fills.
            plot.SetColour(Colours::Black);
            bar(s, 0, length);
            plot.Opacity = 100;
            plot.DrawCurve(vertices);
            break;
        case Colouring::Mode::Numeric: {
            if (count == 0) break;
            bar(s, 0, length);
            // A sector none of whose values has a colour value is filled in the colour of a
            // missing value.
            const double shaded = tally.ShadeCount[At(s)];
            plot.SetColour(Graphs::ShadeColour(shaded > 0 ? tally.ShadeSum[At(s)] / shaded : -1.0));
            plot.FillPolygon(vertices);
            plot.SetColour(Colours::Black);
            plot.DrawCurve(vertices);
            break;
        }
        }
    }
}

} // namespace Circular::Rose
