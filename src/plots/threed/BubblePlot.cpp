#include "plots/threed/BubblePlot.h"

#include "plot/PlotClass.h"
#include "plot/WholePixels.h"
#include "plots/threed/CubeAxis.h"
#include "plots/threed/Triples.h"

#include <cmath>
#include <numbers>

namespace ThreeD {

double BubbleScale(double size) { return 20.0 * size + 2.0; }

double ThirdFraction(double z, double min, double max) { return min < max ? (z - min) / (max - min) : 0.5; }

void DrawBubbles(PlotClass& plot, const Triples& cases, const QString& xTitle, const QString& yTitle, double size,
                 BubbleShape shape)
{
    const int n = cases.Count();
    if (n >= 1) {
        const CubeAxis x = CubeAxis::Of(cases.X), y = CubeAxis::Of(cases.Y), z = CubeAxis::Of(cases.Z);
        plot.Xmin = x.Min;
        plot.Xmax = x.Max;
        plot.Ymin = y.Min;
        plot.Ymax = y.Max;
        plot.VerticalAxis(yTitle);
        plot.HorizontalAxis(xTitle);
        const double s = BubbleScale(size);
        for (int i = 1; i <= n; ++i) {
            const auto at = static_cast<std::size_t>(i);
            int px = 0, py = 0;
            if (!WholePixels::Truncated(plot.XTransform(cases.X[at]), px) ||
                !WholePixels::Truncated(plot.YTransform(cases.Y[at]), py))
                continue;
            const double t = ThirdFraction(cases.Z[at], z.Min, z.Max);
            plot.CurrentObservation = cases.Rows.at(at);
            plot.SetObservationColour();
            if (shape == BubbleShape::Bubble) {
                plot.Opacity = 20;
                const double r = s * std::sqrt(t) + 2.0;
                plot.DrawOval(px, py, r, r);
            } else {
                plot.FillCircle(px, py, 2);
                const double length = 1.5 * s;
                plot.DrawLine(px, py, px + length * std::cos((1.0 - t) * std::numbers::pi),
                              py - length * std::sin(t * std::numbers::pi));
            }
            plot.SX.push_back(px);
            plot.SY.push_back(py);
            plot.SObs.push_back(cases.Rows.at(at));
        }
    }
    plot.Opacity = 100;
}

} // namespace ThreeD
