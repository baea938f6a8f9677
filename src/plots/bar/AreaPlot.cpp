/*
 * Draws counts as bars or squares in equal slots. DrawAreaPlot sets the frame and hands over to
 * Unsplit (one row of levels) or Split (a grid). Both count the observations, measure the slots,
 * then give ShapeAt and LengthOf a proportion p of the largest count and fill the shape with
 * FillSlices under a categorical colouring or FillShaded otherwise. Levels without observations
 * take no slot, so the slot numbers P and R run apart from the level numbers.
 */
#include "plots/bar/AreaPlot.h"

#include "model/DataModel.h"
#include "model/TwoWayTable.h"
#include "plot/Refusal.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plots/bar/LevelTallies.h"
#include "plots/bar/GrowingShape.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace BarPlots {

namespace {

// The slots of the chart: columns CW wide and rows RH high from the plot's top-left corner.
struct Grid {
    double CW = 0;
    double RH = 0;
    // The smaller side of a slot, so that a square fits it both ways.
    double E() const { return std::min(CW, RH); }
};

// The shape of proportion p (0 < p <= 1) in column P and row R, both from 1.
GrowingShape ShapeAt(const PlotClass& plot, const Grid& grid, AreaShape shape, int P, int R, double p)
{
    // The bar starts 0.1 CW into its slot and is 0.4 RH thick with 0.3 RH free above and below; at
    // p = 1 LengthOf gives 0.8 CW, which leaves 0.1 CW free at the right as well.
    if (shape == AreaShape::Bar)
        return {plot.Left + (P - 0.9) * grid.CW, plot.Top + (R - 0.7) * grid.RH, 0.4 * grid.RH, false};
    // The root makes the area, not the side, follow p: p = 0.25 gives a side of 0.4 E against 0.8
    // E for p = 1, a quarter of the area.
    const double half = 0.4 * std::sqrt(p) * grid.E();
    return {plot.Left + (P - 0.5) * grid.CW - half, plot.Top + (R - 0.5) * grid.RH - half, 2 * half, false};
}

// For a square this must equal the thickness 2 * half that ShapeAt gives, or the shape is no
// longer square.
double LengthOf(const Grid& grid, AreaShape shape, double p)
{
    return shape == AreaShape::Bar ? 0.8 * p * grid.CW : 0.8 * std::sqrt(p) * grid.E();
}

// Vertical slices of a shape, one per colour level in level order, each the given fraction
// of its length; levels of fraction 0 are drawn only when asked for.
void FillSlices(PlotClass& plot, const GrowingShape& shape, double length, const std::vector<double>& fractions,
                bool drawEmpty)
{
    // Fractions count from index 1, with element 0 as padding. For fractions 0.25 and 0.75 of a
    // length of 40, the slices start at 0 and 10 and are 10 and 30 long. A skipped level keeps its
    // number j, so the later levels keep their colours.
    double along = 0;
    for (int j = 1; j <= UBound(fractions); ++j) {
        const double f = fractions[At(j)];
        if (!(f > 0) && !drawEmpty) continue;
        plot.SetColour(Numerics::GroupColour(j));
        FillRect(plot, shape.Part(along * length, f * length));
        along += f;
    }
}

void Title(PlotClass& plot, const Chosen& chosen)
{
    AxisNames::WriteTitleBelow(plot, chosen.Name, plot.CenterH(), plot.Bottom + plot.g.TextHeight() + 8);
}

// The names under the grid's columns, clear of each other and inside the plot's width.
void NamesBelow(PlotClass& plot, const std::vector<AxisNames::Name>& names)
{
    AxisNames::WriteBelow(plot, names, plot.Left, plot.Right, plot.Bottom + 3);
}

void Unsplit(PlotClass& plot, const DataModel& data, const Chosen& chosen, AreaShape shape,
             const Colouring::Choice& colouring)
{
    plot.Left = 5;
    // A name that is no longer a categorical variable has no levels and nothing to count.
    if (chosen.Groups < 1) return Title(plot, chosen);
    if (chosen.Groups > plot.Width()) return Graphs::DrawRefusal(plot, TooManyAreas(chosen.Groups, plot.Width()));
    // After the test above the floor is at least 1 pixel: 30 levels on a width of 100 get 3 pixels
    // each, and the last 10 stay free.
    const Grid grid{std::floor(plot.Width() / static_cast<double>(chosen.Groups)), static_cast<double>(plot.Height())};
    const LevelTallies t = TallyLevels(data, chosen.VID, chosen.Groups, colouring);
    const bool categorical = colouring.Mode == Colouring::Mode::Categorical;
    TwoWayTable table;
    table.Weight = RowWeight::Counted;
    if (categorical) table.TwoWayTableDataByGroup(data, chosen.VID, colouring.Index, 0, 0, 0); // counts alone
    if (table.Refused) return Graphs::DrawRefusal(plot, table.Refusal());
    // When all counts are 0 the loop below skips each level before it divides by this.
    const double most = Numerics::Maximum(t.N);
    // P is the next free column, i the level: counts of 3, 0 and 5 put level 3 into column 2.
    int P = 1;
    std::vector<AxisNames::Name> names;
    for (int i = 1; i <= chosen.Groups; ++i) {
        const double n = t.N[At(i)];
        if (!(n > 0)) continue;
        names.push_back({i, chosen.G[At(i)], static_cast<double>(static_cast<int>(plot.Left + (P - 0.5) * grid.CW))});
        const double p = n / most;
        if (shape != AreaShape::None) {
            const GrowingShape s = ShapeAt(plot, grid, shape, P, 1, p);
            const double length = LengthOf(grid, shape, p);
            if (categorical) {
                // A level none of whose observations has a colour level has no slices.
                const double total = i <= UBound(table.RowTotal) ? table.RowTotal[At(i)] : 0.0;
                // The shares are of the table's own row total, not of n. With a total of 0 the
                // vector keeps its padding alone, and the shape shows just its outline.
                std::vector<double> fractions{0.0};
                for (int j = 1; total > 0 && j <= table.Sums->Columns; ++j)
                    fractions.push_back(table.Sums->Cell(i, j) / total);
                FillSlices(plot, s, length, fractions, true);
            } else {
                // The fourth argument is the stretch for the observations outside A: with n = 10,
                // A = 8 and a length of 50 it is 10.
                FillShaded(plot, s, length, length * (n - t.A[At(i)]) / n, n, t.A[At(i)], t.S[At(i)], colouring.Mode);
            }
            // The outline comes after the fill, which would otherwise cover it.
            plot.SetColour(Colours::Black);
            DrawRect(plot, s.Part(0, length));
        }
        ++P;
    }
    NamesBelow(plot, names);
    Title(plot, chosen);
}

// The counts of the grid's cells (plotted level c, split level r), each row counted as the
// observations it stands for (DataModel::CountOf), with the coloured counts and shade sums, and per cell the counts of the colour levels under a categorical
// colouring (made only for the cells that hold observations).
struct CellTallies {
    int Columns = 0;
    std::vector<double> N, A;
    std::vector<double> S;
    std::vector<std::vector<double>> M;
    // Row after row, c and r both from 1: with 4 columns, cell (2, 3) is element 2 * 4 + 1 = 9.
    std::size_t At(int c, int r) const { return static_cast<std::size_t>(r - 1) * Columns + (c - 1); }
};

// Reads the code columns of VID and GID with no range test of its own; Split calls it only after
// `counted` has held both against the number of code columns.
CellTallies TallyCells(const DataModel& data, const Chosen& chosen, int rows, const Colouring::Choice& colouring)
{
    CellTallies t;
    t.Columns = chosen.Groups;
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(chosen.Groups);
    t.N.assign(cells, 0.0);
    t.A.assign(cells, 0.0);
    t.S.assign(cells, 0.0);
    const bool categorical = colouring.Mode == Colouring::Mode::Categorical;
    const bool numeric = colouring.Mode == Colouring::Mode::Numeric;
    int colours = 0;
    if (categorical) {
        t.M.resize(cells);
        // An index that is no longer a categorical variable gives 0 colours, and the loop then
        // leaves out each observation.
        colours = colouring.Index >= 1 && colouring.Index <= UBound(data.Groups()) ? data.Groups()[At(colouring.Index)] : 0;
    }
    const std::vector<int>& plotted = data.Code()[At(chosen.VID)];
    const std::vector<int>& split = data.Code()[At(chosen.GID)];
    const CodeColumn* colour =
        categorical && colouring.Index >= 1 && colouring.Index <= UBound(data.Code()) ? &data.Code()[At(colouring.Index)]
                                                                                    : nullptr;
    // The shortest of the three bounds j for both code columns.
    const int observations = std::min({data.Observations(), UBound(plotted), UBound(split)});
    for (int j = 1; j <= observations; ++j) {
        const int c = plotted[At(j)];
        const int r = split[At(j)];
        // This must come before t.At, whose unsigned arithmetic would turn a code of 0 into a
        // wrong element.
        if (c < 1 || c > chosen.Groups || r < 1 || r > rows) continue;
        const std::size_t cell = t.At(c, r);
        const double count = data.CountOf(j);
        if (categorical) {
            const int k = colour && j <= UBound(*colour) ? (*colour)[At(j)] : 0;
            // Left out of N too, so that the colour shares of a cell, M / N, add up to 1.
            if (k < 1 || k > colours) continue;
            if (t.M[cell].empty()) t.M[cell].assign(At(colours) + 1, 0.0);
            t.M[cell][At(k)] += count;
        }
        t.N[cell] += count;
        // Without a numeric colouring A equals N, and n - A leaves no missing part. With one, an
        // observation lacking a colour value counts in N alone.
        if (!numeric) {
            t.A[cell] += count;
        } else if (Colouring::ColourValuePresent(data, colouring.Index, j)) {
            t.A[cell] += count;
            // Weighted by the count, so that S / A is the mean shade: a count of 3 at 0.5 and of 1
            // at 0.9 give 2.4 / 4 = 0.6.
            t.S[cell] += count * data.ColourLevelOf(j);
        }
    }
    return t;
}

} // namespace

QString TooManyAreas(int levels, int most)
{
    return QStringLiteral("Too many levels to draw an area each: %1 (at most %2).").arg(levels).arg(most);
}

namespace {

// The two-way table (split levels as rows, plotted levels as columns) decides which rows and
// columns appear and gives the common scale; the cells themselves are counted by TallyCells, which
// knows the colouring.
void Split(PlotClass& plot, const DataModel& data, const Chosen& chosen, AreaShape shape,
           const Colouring::Choice& colouring)
{
    TwoWayTable table;
    table.Weight = RowWeight::Counted;
    table.TwoWayTableDataByGroup(data, chosen.GID, chosen.VID, chosen.KID, 0, 0); // no means needed
    if (table.Refused) return Graphs::DrawRefusal(plot, table.Refusal());
    std::vector<QString> splitNames;
    data.Names(chosen.GID, splitNames);
    const double room = AxisNames::LeftRoom(plot, splitNames, UBound(splitNames));
    plot.Left = static_cast<int>(room) + plot.g.TextHeight() + 10;
    const int rows = UBound(splitNames);
    // A plotted or split name that is no longer a categorical variable has no levels: no
    // slot can be measured and nothing counts.
    const bool counted = chosen.Groups >= 1 && rows >= 1 && chosen.VID <= UBound(data.Code()) &&
                         chosen.GID <= UBound(data.Code()) && UBound(table.RowTotal) == rows &&
                         UBound(table.ColumnTotal) == chosen.Groups;
    if (counted && chosen.Groups > plot.Width())
        return Graphs::DrawRefusal(plot, TooManyAreas(chosen.Groups, plot.Width()));
    // The zero grid is not used for any position, since the loops below run only when `counted`
    // holds.
    const Grid grid = counted ? Grid{std::floor(plot.Width() / static_cast<double>(chosen.Groups)),
                                     std::floor(plot.Height() / static_cast<double>(rows))}
                              : Grid{};
    // R moves on only when a name is pushed, so an empty row closes up: row totals of 4, 0 and 6
    // put level 3 at 1.5 RH.
    int R = 1;
    std::vector<AxisNames::Name> rowNames;
    for (int r = 1; counted && r <= rows; ++r)
        if (table.RowTotal[At(r)] > 0) rowNames.push_back({r, table.Row[At(r)], plot.Top + (R++ - 0.5) * grid.RH});
    AxisNames::WriteLeft(plot, rowNames, room, plot.Left);
    int P = 1;
    std::vector<AxisNames::Name> columnNames;
    for (int c = 1; counted && c <= chosen.Groups; ++c)
        if (table.ColumnTotal[At(c)] > 0)
            columnNames.push_back({c, table.Column[At(c)], static_cast<double>(static_cast<int>(plot.Left + (P++ - 0.5) * grid.CW))});
    NamesBelow(plot, columnNames);
    Title(plot, chosen);
    plot.DrawVerticalText(chosen.SplitName, 2, plot.Top + plot.Height() / 2.0);
    // By now the names and titles are written, so they stand even where no shape is drawn.
    if (!counted || shape == AreaShape::None) return;
    const CellTallies t = TallyCells(data, chosen, rows, colouring);
    // R and P start again and must skip by the same totals as the name loops above, or the shapes
    // would slide away from their names.
    R = 1;
    for (int r = 1; r <= rows; ++r) {
        if (!(table.RowTotal[At(r)] > 0)) continue;
        P = 1;
        for (int c = 1; c <= chosen.Groups; ++c) {
            if (!(table.ColumnTotal[At(c)] > 0)) continue;
            const std::size_t cell = t.At(c, r);
            const double n = t.N[cell];
            // One scale for the whole grid, so sizes compare across rows. An empty cell fails p >
            // 0, even as 0/0, but still takes its column through ++P.
            const double p = n / table.MaxSum;
            if (p > 0) {
                const GrowingShape s = ShapeAt(plot, grid, shape, P, R, p);
                const double length = LengthOf(grid, shape, p);
                if (colouring.Mode == Colouring::Mode::Categorical) {
                    std::vector<double> fractions{0.0};
                    for (int j = 1; j <= UBound(t.M[cell]); ++j) fractions.push_back(t.M[cell][At(j)] / n);
                    FillSlices(plot, s, length, fractions, false);
                } else {
                    FillShaded(plot, s, length, length * (n - t.A[cell]) / n, n, t.A[cell], t.S[cell], colouring.Mode);
                }
            }
            ++P;
        }
        ++R;
    }
}

} // namespace

void DrawAreaPlot(PlotClass& plot, const DataModel& data, const Chosen& chosen, AreaShape shape)
{
    plot.Top = 5;
    plot.Right = plot.Vectors.Width - 5;
    plot.Frame = false;
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    // The names take the colour the plot was left in, and Split writes them before it sets one.
    plot.SetColour(Colours::Black);
    plot.Opacity = 100;
    if (chosen.Split) Split(plot, data, chosen, shape, colouring);
    else Unsplit(plot, data, chosen, shape, colouring);
    plot.Opacity = 100;
}

} // namespace BarPlots
