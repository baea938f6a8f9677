/*
 * Plots the power of a test against the size of the effect, with an optional mark at one effect.
 * DrawDemo is the single drawing pass: the sliders, the Painting signal, a click and TakeChoices
 * all lead to it, and it reads n and alpha afresh from the sliders. The mark is kept only as its
 * effect, ShowX, and DrawMark works out the power again each time, so the mark stays on the curve
 * when a slider moves.
 */
#include "demos/PowerWindow.h"

#include "numerics/ContinuousDistributions.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChoiceTaker.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSlider>

#include <vector>

namespace {

constexpr QSize kPowerDesigned(400, 375);
// The alpha slider's positions in one unit: it moves by 0.01.
constexpr int kAlphaPositions = 100;
// The effects the plot shows, which a mark lies within.
constexpr double kLargestEffect = 2;

QString TwoDecimals(double v) { return QString::fromStdString(StringRoutines::Format(v, "0.00")); }

} // namespace

PowerWindow::PowerWindow() : DemoWindow(QStringLiteral("Power"), kPowerDesigned)
{
    setObjectName(QStringLiteral("PowerWindow"));
    PowerPlot = MakePlotCanvas();
    nText = new QLabel(QStringLiteral("n = "), this);
    AlphaText = new QLabel(QStringLiteral("α ="), this);

    Place(PowerPlot, {6, 14, 388, 296}, Left | Top | Right | Bottom);
    Place(nText, {10, 330, 50, 20}, Left | Bottom);
    // The numbers are the lowest, highest and initial positions: n runs from 2, the smallest
    // sample that leaves the t test a degree of freedom, to 50.
    nSlider = MakeSlider(2, 50, 10, {62, 330, 120, 20}, Left | Bottom);
    Place(AlphaText, {208, 330, 60, 20}, Right | Bottom);
    // Positions 1 to 10 stand for alpha 0.01 to 0.10, starting at 0.05.
    AlphaSlider = MakeSlider(1, 10, 5, {270, 330, 120, 20}, Right | Bottom);

    // PowerPlot_MouseDown converts with Xmin and Xmax, so they hold a range from the start;
    // DrawDemo sets the same values again.
    Plot()->Xmin = 0;
    Plot()->Xmax = 2;
    Plot()->Ymin = 0;
    Plot()->Ymax = 1;

    connect(PowerPlot, &Canvas::Painting, this, &PowerWindow::DrawDemo);
    connect(PowerPlot, &Canvas::MouseDown, this, &PowerWindow::PowerPlot_MouseDown);
    connect(nSlider, &QSlider::valueChanged, this, &PowerWindow::DrawDemo);
    connect(AlphaSlider, &QSlider::valueChanged, this, &PowerWindow::DrawDemo);
}

void PowerWindow::DrawDemo()
{
    Plot()->Clear();
    const int n = nSlider->value();
    // Position 5 gives 0.05. Without the cast the integer division would give 0 at every position
    // the slider has.
    const double alpha = AlphaSlider->value() / static_cast<double>(kAlphaPositions);
    nText->setText(QStringLiteral("n = ") + QString::number(n));
    AlphaText->setText(QStringLiteral("α = ") + TwoDecimals(alpha));
    Plot()->Xmin = 0;
    Plot()->Xmax = kLargestEffect;
    Plot()->Ymin = 0;
    Plot()->Ymax = 1;
    Plot()->VerticalAxis(QStringLiteral("Power"));
    Plot()->HorizontalAxis(QStringLiteral("ϕ"));
    // The mark needs the axis ranges set above, and it is drawn before the curve so that the curve
    // lies over its guides.
    if (ShowX >= 0) DrawMark(n, alpha);

    // Element 0 is a filler and the x, y pairs start at index 1: 1 + 2 * 101 = 203 elements.
    std::vector<double> curve{0.0};
    curve.reserve(203);
    for (int i = 0; i <= 100; ++i) {
        // Steps of 0.02 from 0 to 2; i = 25 gives 0.5. The last step, 100 / 50, has to match
        // kLargestEffect for the curve to fill the axis.
        const double phi = i / 50.0;
        curve.push_back(phi);
        curve.push_back(Numerics::PowerOneSample(n, alpha, phi));
    }
    Plot()->SetColour(Colour{0, 0, 0});
    Plot()->DrawCurveTransform(curve);
    Plot()->Display();
}

void PowerWindow::DrawMark(int n, double alpha)
{
    Plot()->SetColour(Graphs::Lighten(Colour{0, 0, 0}));
    const double power = Numerics::PowerOneSample(n, alpha, ShowX);
    Plot()->DrawClipLine(ShowX, 0, ShowX, power);
    Plot()->DrawClipLine(0, power, ShowX, power);

    // The effect on the horizontal axis, beside the vertical guide (left of it near the
    // right edge); the power beside the vertical axis, above the horizontal guide (below it
    // near the top).
    const QString effect = TwoDecimals(ShowX);
    const double x = Plot()->XTransform(ShowX);
    const double bottom = Plot()->YTransform(0);
    // With Right at 380, x at 360 and a text 25 wide, 360 + 2 + 25 = 387 is past the edge, so the
    // text ends at 358 instead.
    if (x + 2 + Plot()->g.StringWidth(effect) > Plot()->Right)
        Plot()->DrawStringRightBottom(effect, x - 2, bottom);
    else
        Plot()->DrawStringLeftBottom(effect, x + 2, bottom);
    const QString level = TwoDecimals(power);
    const double y = Plot()->YTransform(power);
    const double left = Plot()->XTransform(0);
    // Pixels count downwards, so a text that would start above Top has the smaller y.
    if (y - 2 - Plot()->g.TextHeight() < Plot()->Top)
        Plot()->DrawStringLeftTop(level, left, y + 2);
    else
        Plot()->DrawStringLeftBottom(level, left, y - 2);
}

void PowerWindow::PowerPlot_MouseDown(int x, int y)
{
    // With Left at 40, a width of 300 and a click at 115, the effect is 75 * 2 / 300 = 0.5. As
    // Xmin is 0, the distance from the left edge is the effect itself. A click outside the plot
    // removes the mark.
    ShowX = Plot()->ClickInPlot(x, y) ? (x - Plot()->Left) * (Plot()->Xmax - Plot()->Xmin) / Plot()->Width() : -1.0;
    DrawDemo();
}

QJsonObject PowerWindow::Choices() const
{
    return {{QStringLiteral("n"), WindowChoices::Slider(nSlider)},
            {QStringLiteral("alpha"), WindowChoices::Slider(AlphaSlider, kAlphaPositions)},
            {QStringLiteral("mark"), ShowX >= 0 ? QJsonValue(ShowX) : QJsonValue(QJsonValue::Null)}};
}

QStringList PowerWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.Slider("n", nSlider);
    take.Slider("alpha", AlphaSlider, kAlphaPositions);
    // An absent mark leaves the present one and null removes it; a value that is no number or lies
    // outside 0 to 2 is refused, and the present mark stays.
    if (take.Has("mark")) {
        const QJsonValue mark = take["mark"];
        if (mark.isNull())
            ShowX = -1;
        else if (mark.isDouble() && mark.toDouble() >= 0 && mark.toDouble() <= kLargestEffect)
            ShowX = mark.toDouble();
        else
            take.Refuse("mark");
    }
    // A change of the mark alone sends no slider signal, so this pass is what shows it.
    DrawDemo();
    return take.Unmet();
}
