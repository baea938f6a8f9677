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

void PlotClass::DrawPoint(double x, double y, Colour colour)
{
    SetColour(colour);
    PlacePoint(XTransform(x), YTransform(y));
}

void PlotClass::Point(double x, double y, int kind, double shade, double alpha)
{
    if (!(alpha > 0.05)) return;
    SetColour(Graphs::Lighter(PointColour(kind, shade), 1 - alpha));
    PlacePoint(x, y);
}

void PlotClass::DrawColourPoint(double x, double y) { ColourPoint(XTransform(x), YTransform(y)); }

void PlotClass::ColourPoint(double x, double y)
{
    SetObservationColour();
    PlacePoint(x, y);
}

void PlotClass::PlacePoint(double x, double y)
{
    // A point from an empty or undefined range has no place on the canvas: it is neither
    // drawn nor noted.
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
    // The disc FillCircle records: one pixel down and right of the point, no outline.
    OvalShape oval;
    oval.FillColour = CurrentColour;
    oval.FillOpacity = Opacity;
    oval.X = x + 1;
    oval.Y = y + 1;
    oval.Width = oval.Height = 2 * r;
    oval.Segments = 0;
    Shape* last = Vectors.Shapes.empty() ? nullptr : &Vectors.Shapes.back();
    if (auto* run = last ? std::get_if<DiscRunShape>(last) : nullptr; run && run->Holds(oval)) {
        run->Add(oval);
        return;
    }
    // A point alone stays an oval; the next point of its size and opacity makes the two a run.
    const auto* previous = last ? std::get_if<OvalShape>(last) : nullptr;
    if (!previous || !DiscRunShape::Starts(*previous, oval)) {
        Vectors.Shapes.emplace_back(oval);
        return;
    }
    DiscRunShape run;
    run.Width = oval.Width;
    run.Height = oval.Height;
    run.FillOpacity = oval.FillOpacity;
    run.Discs.reserve(std::max<std::size_t>(discRoom_, 2));
    discRoom_ = 0;
    run.Add(*previous);
    run.Add(oval);
    *last = std::move(run);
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
