// Swapped-axis drawing: one routine draws a plot upright or turned a quarter turn. With
// swap set every point's two coordinates are exchanged before the plain operation runs.
#include "plot/PlotClass.h"

#include <utility>

namespace {

// Exchanges the coordinates of each pair when swap is set.
template <class... Pairs>
void Exchange(bool swap, Pairs&... pairs)
{
    if (swap) (std::swap(pairs.first, pairs.second), ...);
}

} // namespace

void PlotClass::DrawClipLineSwap(double x1, double y1, double x2, double y2, bool swap)
{
    std::pair<double&, double&> a{x1, y1}, b{x2, y2};
    Exchange(swap, a, b);
    DrawClipLine(x1, y1, x2, y2);
}

void PlotClass::DrawLineSwap(double x1, double y1, double x2, double y2, bool swap)
{
    std::pair<double&, double&> a{x1, y1}, b{x2, y2};
    Exchange(swap, a, b);
    DrawLine(x1, y1, x2, y2);
}

void PlotClass::DrawRectSwap(double x, double y, double w, double h, bool swap)
{
    std::pair<double&, double&> corner{x, y}, size{w, h};
    Exchange(swap, corner, size);
    DrawRect(x, y, w, h);
}

void PlotClass::FillRectSwap(double x, double y, double w, double h, bool swap)
{
    std::pair<double&, double&> corner{x, y}, size{w, h};
    Exchange(swap, corner, size);
    FillRect(x, y, w, h);
}

void PlotClass::CircleSwap(double x, double y, double r, bool swap)
{
    std::pair<double&, double&> centre{x, y};
    Exchange(swap, centre);
    Circle(x, y, r);
}

void PlotClass::FillCircleSwap(double x, double y, double r, bool swap)
{
    std::pair<double&, double&> centre{x, y};
    Exchange(swap, centre);
    FillCircle(x, y, r);
}

void PlotClass::DrawColourPointSwap(double x, double y, bool swap)
{
    std::pair<double&, double&> point{x, y};
    Exchange(swap, point);
    DrawColourPoint(x, y);
}
