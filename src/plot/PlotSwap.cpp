// Swapped-axis drawing: one routine draws a plot upright or turned a quarter turn. With
// swap set every point's two coordinates (and a rectangle's two extents) are exchanged
// before the plain operation runs.
#include "plot/PlotClass.h"

namespace {

// Calls draw with (a, b, c, d), or with (b, a, d, c) when swap is set.
template <class Draw>
void Exchanged(bool swap, double a, double b, double c, double d, Draw draw)
{
    if (swap)
        draw(b, a, d, c);
    else
        draw(a, b, c, d);
}

} // namespace

void PlotClass::DrawClipLineSwap(double x1, double y1, double x2, double y2, bool swap)
{
    Exchanged(swap, x1, y1, x2, y2, [this](double a, double b, double c, double d) { DrawClipLine(a, b, c, d); });
}

void PlotClass::DrawLineSwap(double x1, double y1, double x2, double y2, bool swap)
{
    Exchanged(swap, x1, y1, x2, y2, [this](double a, double b, double c, double d) { DrawLine(a, b, c, d); });
}

void PlotClass::DrawRectSwap(double x, double y, double w, double h, bool swap)
{
    Exchanged(swap, x, y, w, h, [this](double a, double b, double c, double d) { DrawRect(a, b, c, d); });
}

void PlotClass::FillRectSwap(double x, double y, double w, double h, bool swap)
{
    Exchanged(swap, x, y, w, h, [this](double a, double b, double c, double d) { FillRect(a, b, c, d); });
}

void PlotClass::CircleSwap(double x, double y, double r, bool swap)
{
    Exchanged(swap, x, y, r, r, [this](double a, double b, double radius, double) { Circle(a, b, radius); });
}

void PlotClass::FillCircleSwap(double x, double y, double r, bool swap)
{
    Exchanged(swap, x, y, r, r, [this](double a, double b, double radius, double) { FillCircle(a, b, radius); });
}

void PlotClass::DrawColourPointSwap(double x, double y, bool swap)
{
    Exchanged(swap, x, y, 0, 0, [this](double a, double b, double, double) { DrawColourPoint(a, b); });
}
