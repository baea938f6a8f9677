/*
 * Draws random points scattered about a sloping line together with their fitted line, and refits
 * when the last point is moved. The constructor makes the points and a vertical range that stays
 * fixed; DrawDemo sets the plot rectangle from the canvas size and draws everything from PX and
 * PY. ScatterPlot_MouseDrag turns pixels back into plot units with the rectangle of the latest
 * pass, so drawing has to come before dragging. TakeChoices puts a stored point through the same
 * redraw.
 */
#include "demos/OutlierWindow.h"

#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/RandomVariates.h"
#include "platform/Platform.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChoiceTaker.h"

#include <QResizeEvent>

#include <cmath>

namespace {

constexpr QSize kDesigned(400, 300);
constexpr std::size_t kPoints = 20;
// How far from the origin a red point taken back may lie, in the plot's units.
constexpr double kReach = 10;

} // namespace

OutlierWindow::OutlierWindow()
    : DemoWindow(QStringLiteral("Least-Squares Outliers"), kDesigned), PX(kPoints + 1, 0.0), PY(kPoints + 1, 0.0)
{
    setObjectName(QStringLiteral("OutlierWindow"));
    ScatterPlot = MakePlotCanvas();
    Place(ScatterPlot, {7, 7, 386, 286}, Left | Top | Right | Bottom);

    for (std::size_t i = 1; i <= kPoints; ++i) {
        // A draw of 0 gives x = 0.2 and a draw of 1 gives 0.8, so the points keep away from the
        // sides of the unit-wide plot.
        PX[i] = 0.6 * Platform::Rnd() + 0.2;
        PY[i] = 0.8 * PX[i] + Numerics::RndNormal(0, 0.1);
    }
    // Taken once, before any drag: the scale then stays still while the red point moves, and
    // drawing and dragging share it.
    Ymax = Numerics::Maximum(PY);
    YMin = Numerics::Minimum(PY);

    connect(ScatterPlot, &Canvas::Painting, this, &OutlierWindow::DrawDemo);
    connect(ScatterPlot, &Canvas::MouseDrag, this, &OutlierWindow::ScatterPlot_MouseDrag);
}

void OutlierWindow::resizeEvent(QResizeEvent* event)
{
    DemoWindow::resizeEvent(event);
    DrawDemo();
}

void OutlierWindow::DrawDemo()
{
    // The rectangle follows the canvas size at every pass, with a margin of 10 pixels.
    Plot()->Top = 10;
    Plot()->Bottom = ScatterPlot->height() - 10;
    Plot()->Left = 10;
    Plot()->Right = ScatterPlot->width() - 10;
    Plot()->Clear();
    drawn_ = true;
    // The horizontal axis runs from 0 to 1, so one unit of x is the whole width, while y is scaled
    // by the range of the points as made.
    const double xs = Plot()->Width();
    const double ys = Plot()->Height() / (Ymax - YMin);
    Plot()->SetColour(Colour{0, 0, 0});
    for (std::size_t i = 1; i <= kPoints; ++i) {
        // The red point comes last and so lies on top of any black one it meets.
        if (i == kPoints) Plot()->SetColour(Colour{255, 0, 0});
        const double px = Plot()->Left + PX[i] * xs;
        // Pixels count downwards, so heights are taken off Bottom: YMin lands on Bottom and Ymax
        // on Top.
        const double py = Plot()->Bottom - (PY[i] - YMin) * ys;
        Plot()->FillOval(px - 2, py - 2, 3, 3);
    }
    std::vector<double> coef;
    Numerics::LeastSquaresLine(PX, PY, coef);
    Plot()->SetColour(Colour{0, 0, 255});
    // The ends are the fitted values at x = 0 and x = 1, the two sides of the plot: coef[0] and
    // coef[0] + coef[1].
    Plot()->DrawLine(Plot()->Left, Plot()->Bottom - (coef[0] - YMin) * ys, Plot()->Right,
                   Plot()->Bottom - (coef[0] + coef[1] - YMin) * ys);
    Plot()->Display();
}

void OutlierWindow::ScatterPlot_MouseDrag(int x, int y)
{
    if (!drawn_) return;
    // The inverse of the mapping in DrawDemo: a pointer halfway across gives x = 0.5, and one on
    // Bottom gives y = YMin.
    PX[kPoints] = (x - Plot()->Left) / static_cast<double>(Plot()->Width());
    PY[kPoints] = YMin + (Ymax - YMin) * (Plot()->Bottom - y) / Plot()->Height();
    dragged_ = true;
    DrawDemo();
}

QJsonObject OutlierWindow::Choices() const
{
    QJsonValue point = QJsonValue::Null;
    if (dragged_) point = QJsonObject{{QStringLiteral("x"), PX[kPoints]}, {QStringLiteral("y"), PY[kPoints]}};
    return {{QStringLiteral("redPoint"), point}};
}

QStringList OutlierWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    // An absent or null point leaves the red point where it stands.
    if (take.Has("redPoint") && !take["redPoint"].isNull()) {
        const QJsonObject point = take["redPoint"].toObject();
        const QJsonValue x = point.value(QStringLiteral("x"));
        const QJsonValue y = point.value(QStringLiteral("y"));
        // A point the drawing can place: near the unit square the points are made in (a drag
        // reaches a little beyond it), never where its pixels would leave every range.
        const auto near = [](const QJsonValue& v) { return v.isDouble() && std::abs(v.toDouble()) <= kReach; };
        // Both coordinates must pass before either is stored. A value that is no object reads as
        // an empty one, so it is refused here too.
        if (near(x) && near(y)) {
            PX[kPoints] = x.toDouble();
            PY[kPoints] = y.toDouble();
            dragged_ = true;
        } else {
            take.Refuse("redPoint");
        }
    }
    DrawDemo();
    return take.Unmet();
}
