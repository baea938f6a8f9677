/*
 * Draws a fixed cloud of random points whose heights blend each point's horizontal offset with its
 * noise, and shows the sample correlation of the result. The constructor builds the controls and
 * fills X and Y; from then on canvas repaints, slider moves and restored choices all end in
 * GeneratePoints, which reads the slider but leaves the points alone, so the same cloud tilts as
 * rho changes.
 */
#include "demos/CorrelationWindow.h"

#include "numerics/Descriptive.h"
#include "numerics/RandomVariates.h"
#include "numerics/StringRoutines.h"
#include "platform/Platform.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChoiceTaker.h"

#include <QLabel>
#include <QSlider>

namespace {

constexpr int kPoints = 80;

} // namespace

CorrelationWindow::CorrelationWindow()
    : DemoWindow(QStringLiteral("Correlation Demo"), QSize(340, 380), Sizing::Fixed), X(kPoints + 1, 0),
      Y(kPoints + 1, 0)
{
    setObjectName(QStringLiteral("CorrelationWindow"));
    CorrelationText = new QLabel(QStringLiteral("r = "), this);
    Place(CorrelationText, {20, 20, 71, 22}, Left | Top);
    CorrelationSlider = MakeSlider(-100, 100, 0, {119, 20, 201, 22});
    CorrelationCanvas = MakePlotCanvas();
    Place(CorrelationCanvas, {20, 60, 300, 300}, Left | Top);

    // The points, fixed for the life of the window.
    for (int i = 1; i <= kPoints; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A draw of 0.9 gives offset 100, drawn at column 250; draws from 0 to 1 stay within
        // columns 25 to 275, right of the vertical axis at 10.
        X[at] = static_cast<int>(250 * Platform::Rnd() - 125);
        Y[at] = static_cast<int>(Numerics::RndNormal(0, 50));
    }

    connect(CorrelationCanvas, &Canvas::Painting, this, &CorrelationWindow::GeneratePoints);
    connect(CorrelationSlider, &QSlider::valueChanged, this, &CorrelationWindow::GeneratePoints);
}

void CorrelationWindow::GeneratePoints()
{
    const double rho = CorrelationSlider->value() / 100.0;
    Plot()->Clear();
    Plot()->SetColour(Colour{0, 0, 0});
    Plot()->DrawLine(10, 5, 10, 295);
    Plot()->DrawLine(5, 290, 295, 290);
    // The noise weighs 1 - rho^2 (not its root), so r reaches +-1 only at the ends.
    const double noise = 1 - rho * rho;
    std::vector<double> a(kPoints + 1, 0.0), b(kPoints + 1, 0.0);
    for (std::size_t i = 1; i <= kPoints; ++i) {
        const double h = X[i] + 150;
        const double v = 150 - rho * X[i] - noise * Y[i];
        Plot()->FillCircle(h, v, 2);
        a[i] = h;
        // Canvas rows grow downwards, so the height is 300 - v. With rho 0.5, X 100 and Y 20 the
        // noise weighs 0.75, v is 85 and b is 215; correlating v instead would reverse the sign of
        // r.
        b[i] = 150 + rho * X[i] + noise * Y[i];
    }
    Plot()->Display();
    CorrelationText->setText(QStringLiteral("r = ") +
                             QString::fromStdString(StringRoutines::Format(Numerics::Correlation(a, b), "+0.00;-0.00;0.00")));
}

QJsonObject CorrelationWindow::Choices() const { return {{QStringLiteral("rho"), WindowChoices::Slider(CorrelationSlider, 100)}}; }

QStringList CorrelationWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.Slider("rho", CorrelationSlider, 100);
    // Draws from whatever the slider now holds, whether or not the choice was taken.
    GeneratePoints();
    return take.Unmet();
}
