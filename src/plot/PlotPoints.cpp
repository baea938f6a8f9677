// Points in group, shade or observation colours, the hit list they leave, and the
// selection of the observations under a click.
#include "plot/PlotClass.h"

#include "numerics/Arrays.h"
#include "platform/Platform.h"
#include "plot/Colours.h"
#include "plot/PlotDataWindow.h"
#include "plot/WholePixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool Placeable(double x, double y) { return WholePixels::Representable(x) && WholePixels::Representable(y); }

Colour PointColour(int kind, double shade)
{
    if (kind >= 1) return Numerics::GroupColour(kind);
    if (shade > -1) return Colour{static_cast<int>(std::clamp(255.0 * shade, 0.0, 255.0)), 0, 0};
    return Colours::Black;
}

} // namespace

void PlotClass::DrawPoint(double x, double y, int kind) { Point(XTransform(x), YTransform(y), kind, -1, 1); }

void PlotClass::Point(double x, double y, int kind, double shade, double alpha)
{
    if (!(alpha > 0.05)) return;
    SetColour(Graphs::Lighter(PointColour(kind, shade), 1 - alpha));
    // A point from an empty or undefined range has no place on the canvas: it is neither
    // drawn nor noted.
    if (!Placeable(x, y)) return;
    AppendDisc(x, y, PointSize);
    NotePoint(x, y);
}

void PlotClass::DrawColourPoint(double x, double y) { ColourPoint(XTransform(x), YTransform(y)); }

void PlotClass::ColourPoint(double x, double y)
{
    SetObservationColour();
    if (!Placeable(x, y)) return;
    AppendDisc(x, y, PointSize);
    NotePoint(x, y);
}

void PlotClass::ReservePoints(std::size_t points, std::size_t together)
{
    discRoom_ = together;
    for (std::vector<int>* hits : {&SX, &SY, &SObs}) hits->reserve(hits->size() + points);
}

void PlotClass::AppendDisc(double x, double y, double r)
{
    const double diameter = 2 * r;
    auto* run = Vectors.Shapes.empty() ? nullptr : std::get_if<DiscRunShape>(&Vectors.Shapes.back());
    if (!run || run->Width != diameter || run->Height != diameter || run->FillOpacity != Opacity) {
        DiscRunShape made;
        made.Width = made.Height = diameter;
        made.FillOpacity = Opacity;
        made.Discs.reserve(std::max<std::size_t>(discRoom_, 1));
        discRoom_ = 0;
        run = &std::get<DiscRunShape>(Vectors.Shapes.emplace_back(std::move(made)));
    }
    // Where FillCircle puts the disc: one pixel down and right of the point.
    run->Discs.push_back({x + 1, y + 1, CurrentColour});
}

void PlotClass::SetObservationColour()
{
    if (DataSet) {
        CurrentColour = DataSet->ObservationColour(CurrentObservation);
    } else {
        Platform::ShowLog("Data not specified for point");
        CurrentColour = Colours::Black;
    }
}

void PlotClass::CloseObservations(int x, int y, std::vector<int>& rows, int tolerance) const
{
    rows.assign(1, 0);
    const int last = UBound(SObs);
    for (int k = 1; k <= last; ++k) {
        const long long distance = std::llabs(static_cast<long long>(x) - SX[k]) + std::llabs(static_cast<long long>(y) - SY[k]);
        if (distance <= tolerance) rows.push_back(SObs[k]);
    }
}

void PlotClass::SelectObservations(RowSelectionTarget& data, int x, int y, int tolerance) const
{
    std::vector<int> rows;
    CloseObservations(x, y, rows, tolerance);
    data.DeselectObservations();
    // The hit list may be older than the data (a row deleted since the drawing, or a point
    // drawn with no observation set): only rows of the sheet as it is now are selected.
    const int observations = data.ObservationCount();
    for (int k = 1; k <= UBound(rows); ++k)
        if (rows[k] >= 1 && rows[k] <= observations) data.SelectObservation(rows[k]);
}

bool PlotClass::ClickInPlot(int x, int y) const { return Left <= x && x <= Right && Top <= y && y <= Bottom; }
