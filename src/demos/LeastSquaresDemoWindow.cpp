/*
 * Makes one set of points at opening and measures how well a line steered by two sliders fits
 * them. SteeredLine turns the slider positions into a line; ShowObjective computes its residual
 * sum of squares or R-squared for the bar, and DrawDemo paints the same line with the points. Both
 * read the controls afresh, so no copy of the line has to be kept in step. A change of slider or
 * measure runs both, while the canvas's paint and the least-squares box run DrawDemo alone.
 */
#include "demos/LeastSquaresDemoWindow.h"

#include "demos/Choices.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/RandomVariates.h"
#include "platform/Platform.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChoiceTaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QSlider>

#include <algorithm>

namespace {

constexpr QSize kDesigned(400, 375);
constexpr int kPoints = 20;

// What the bar shows: the residual sum of squares of the line, or its R-squared.
enum class BarMeasure { ResidualError, RSquared };
// The order here is the order of the popup's items, since its captions come from this table and
// its index is looked up in it.
constexpr std::array<Choices::Captioned<BarMeasure>, 2> kMeasures{{
    {BarMeasure::ResidualError, "Residual Error", "ResidualError"},
    {BarMeasure::RSquared, "R-Squared", "RSquared"},
}};

QLabel* Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

LeastSquaresDemoWindow::LeastSquaresDemoWindow()
    : DemoWindow(QStringLiteral("Least-Squares Demo"), kDesigned), X(kPoints + 1, 0.0), Y(kPoints + 1, 0.0)
{
    setObjectName(QStringLiteral("LeastSquaresDemoWindow"));

    ObjectiveMenu = new QComboBox(this);
    ObjectiveMenu->addItems(Choices::Captions(kMeasures));
    ResidualBar = new QProgressBar(this);
    ResidualBar->setRange(0, 100);
    ResidualBar->setValue(0);
    ResidualBar->setTextVisible(false);
    LSCheck = new QCheckBox(QStringLiteral("LS Line"), this);
    ScatterPlot = MakePlotCanvas();
    QLabel* intercept = Label(QStringLiteral("Intercept:"), this);
    QLabel* slope = Label(QStringLiteral("Slope:"), this);

    Place(ObjectiveMenu, {6, 10, 135, 22}, Left | Top);
    Place(ResidualBar, {150, 15, 151, 12}, Left | Right | Top);
    Place(LSCheck, {310, 10, 84, 22}, Right | Top);
    Place(ScatterPlot, {6, 42, 388, 296}, Left | Top | Right | Bottom);
    Place(intercept, {6, 345, 80, 20}, Left | Bottom);
    InterceptSlider = MakeSlider(0, 100, 50, {90, 345, 100, 20}, Left | Bottom);
    Place(slope, {200, 345, 80, 20}, Left | Bottom);
    SlopeSlider = MakeSlider(0, 100, 50, {284, 345, 100, 20}, Left | Bottom);

    for (std::size_t i = 1; i <= kPoints; ++i) {
        // The points scatter about the line y = 0.8x. Element 0 of both vectors stays 0 and is no
        // point; the loops here start at 1.
        X[i] = Platform::Rnd();
        Y[i] = 0.8 * X[i] + Numerics::RndNormal(0, 0.1);
    }
    XMean = Numerics::Mean(X);
    YMean = Numerics::Mean(Y);
    SSQ = Numerics::SquaredDeviations(Y);
    // The axes are fixed to the points once. Steering does not rescale them, and a line that
    // leaves the plot is clipped.
    Plot()->Ymin = Numerics::Minimum(Y);
    Plot()->Xmin = 0;
    Plot()->Ymax = Numerics::Maximum(Y);
    Plot()->Xmax = 1;

    // Sets the bar for the sliders' middle positions, as no signal is connected yet.
    ShowObjective();
    // The canvas's paint draws the plot alone: a bar set there would repaint at once, inside
    // the canvas's paint, on the window's buffer that the canvas is about to paint on.
    connect(ScatterPlot, &Canvas::Painting, this, &LeastSquaresDemoWindow::DrawDemo);
    const auto changed = [this] {
        ShowObjective();
        DrawDemo();
    };
    connect(SlopeSlider, &QSlider::valueChanged, this, changed);
    connect(InterceptSlider, &QSlider::valueChanged, this, changed);
    connect(LSCheck, &QCheckBox::toggled, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(ObjectiveMenu, &QComboBox::currentIndexChanged, this, changed);
}

LeastSquaresDemoWindow::Line LeastSquaresDemoWindow::SteeredLine() const
{
    // The line turns about the mean of x, so the slope slider leaves its height there unchanged.
    // Positions 0 to 100 give slopes -1.25 to 1.25 and heights 0 to twice YMean: a slope slider at
    // 82 gives 32 / 40 = 0.8, and both at 50 give the flat line through YMean.
    return {(SlopeSlider->value() - 50) / 40.0, YMean * (1 + (InterceptSlider->value() - 50) / 50.0), XMean};
}

bool LeastSquaresDemoWindow::ShowsResiduals() const
{
    return Choices::ItemAt(kMeasures, ObjectiveMenu->currentIndex()) == BarMeasure::ResidualError;
}

void LeastSquaresDemoWindow::ShowObjective()
{
    const Line line = SteeredLine();
    double sse = 0;
    for (std::size_t i = 1; i <= kPoints; ++i) sse += (Y[i] - line.At(X[i])) * (Y[i] - line.At(X[i]));
    // A residual sum of 4 fills the bar, so 0.2 shows as 5. For R-squared, SSQ = 1.2 and a
    // residual sum of 0.3 give 100 * 0.9 / 1.2 = 75. The flat line at YMean leaves the whole of
    // SSQ as residual and so scores 0. The fraction is dropped in both cases.
    Objective = static_cast<int>(ShowsResiduals() ? sse * 100 / 4 : 100 * (SSQ - sse) / SSQ);
    // A line worse than the mean line has a negative R-squared: the bar, which cannot show
    // it, is empty rather than left as it was.
    ResidualBar->setValue(std::clamp(Objective, 0, 100));
}

void LeastSquaresDemoWindow::DrawDemo()
{
    Plot()->Clear();
    const Line line = SteeredLine();
    Plot()->SetColour(Colour{200, 200, 200});
    const bool residuals = ShowsResiduals();
    // For R-squared the grey segments run from the mean line to the steered line, the part of the
    // variation that the line accounts for; for the residual error they run from each point to the
    // line.
    if (!residuals) Plot()->DrawClipLine(Plot()->Xmin, YMean, Plot()->Xmax, YMean);
    for (std::size_t i = 1; i <= kPoints; ++i) Plot()->DrawClipLine(X[i], residuals ? Y[i] : YMean, X[i], line.At(X[i]));

    // The points come after the grey segments and the lines after the points, so that the later
    // ones stay visible on top.
    for (std::size_t i = 1; i <= kPoints; ++i) Plot()->DrawPoint(X[i], Y[i], 0);
    Plot()->SetColour(Colour{0, 0, 255});
    // The heights at 0 and 1 belong to Xmin and Xmax as the constructor sets them; other axis
    // limits would need other arguments here.
    Plot()->DrawClipLine(Plot()->Xmin, line.At(0), Plot()->Xmax, line.At(1));
    if (LSCheck->isChecked()) {
        std::vector<double> coef;
        Numerics::LeastSquaresLine(X, Y, coef);
        Plot()->SetColour(Colour{255, 0, 0});
        // coef[0] is the intercept and coef[1] the slope, so their sum is the height at x = 1, the
        // right edge.
        Plot()->DrawClipLine(Plot()->Xmin, coef[0], Plot()->Xmax, coef[0] + coef[1]);
    }
    Plot()->Display();
}

QJsonObject LeastSquaresDemoWindow::Choices() const
{
    return {{QStringLiteral("bar"), WindowChoices::NameAt(kMeasures, ObjectiveMenu->currentIndex())},
            {QStringLiteral("leastSquaresLine"), LSCheck->isChecked()},
            {QStringLiteral("intercept"), WindowChoices::Slider(InterceptSlider)},
            {QStringLiteral("slope"), WindowChoices::Slider(SlopeSlider)}};
}

QStringList LeastSquaresDemoWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.InOrder("bar", ObjectiveMenu, kMeasures);
    take.Tick("leastSquaresLine", LSCheck);
    take.Slider("intercept", InterceptSlider);
    take.Slider("slope", SlopeSlider);
    // The bar and the plot are brought up to date here whether or not taking the choices made the
    // controls signal a change.
    ShowObjective();
    DrawDemo();
    return take.Unmet();
}
