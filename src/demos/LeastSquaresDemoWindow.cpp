#include "demos/LeastSquaresDemoWindow.h"

#include "demos/Choices.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/RandomVariates.h"
#include "platform/Platform.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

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
constexpr std::array<Choices::Captioned<BarMeasure>, 2> kMeasures{{
    {BarMeasure::ResidualError, "Residual Error"},
    {BarMeasure::RSquared, "R-Squared"},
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
        X[i] = Platform::Rnd();
        Y[i] = 0.8 * X[i] + Numerics::RndNormal(0, 0.1);
    }
    XMean = Numerics::Mean(X);
    YMean = Numerics::Mean(Y);
    SSQ = Numerics::SquaredDeviations(Y);
    Plot()->Ymin = Numerics::Minimum(Y);
    Plot()->Xmin = 0;
    Plot()->Ymax = Numerics::Maximum(Y);
    Plot()->Xmax = 1;

    connect(ScatterPlot, &Canvas::Painting, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(SlopeSlider, &QSlider::valueChanged, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(InterceptSlider, &QSlider::valueChanged, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(LSCheck, &QCheckBox::toggled, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(ObjectiveMenu, &QComboBox::currentIndexChanged, this, &LeastSquaresDemoWindow::DrawDemo);
}

void LeastSquaresDemoWindow::DrawDemo()
{
    Plot()->Clear();
    const double s = (SlopeSlider->value() - 50) / 40.0;
    const double c = YMean * (1 + (InterceptSlider->value() - 50) / 50.0);
    const auto line = [&](double x) { return s * (x - XMean) + c; };
    Plot()->SetColour(Colour{200, 200, 200});
    double sse = 0;
    const bool residuals = Choices::ItemAt(kMeasures, ObjectiveMenu->currentIndex()) == BarMeasure::ResidualError;
    if (!residuals) Plot()->DrawClipLine(Plot()->Xmin, YMean, Plot()->Xmax, YMean);
    for (std::size_t i = 1; i <= kPoints; ++i) {
        const double fitted = line(X[i]);
        Plot()->DrawClipLine(X[i], residuals ? Y[i] : YMean, X[i], fitted);
        sse += (Y[i] - fitted) * (Y[i] - fitted);
    }
    Objective = static_cast<int>(residuals ? sse * 100 / 4 : 100 * (SSQ - sse) / SSQ);
    // A line worse than the mean line has a negative R-squared: the bar, which cannot show
    // it, is empty rather than left as it was.
    ResidualBar->setValue(std::clamp(Objective, 0, 100));

    for (std::size_t i = 1; i <= kPoints; ++i) Plot()->DrawPoint(X[i], Y[i], 0);
    Plot()->SetColour(Colour{0, 0, 255});
    Plot()->DrawClipLine(Plot()->Xmin, line(0), Plot()->Xmax, line(1));
    if (LSCheck->isChecked()) {
        std::vector<double> coef;
        Numerics::LeastSquaresLine(X, Y, coef);
        Plot()->SetColour(Colour{255, 0, 0});
        Plot()->DrawClipLine(Plot()->Xmin, coef[0], Plot()->Xmax, coef[0] + coef[1]);
    }
    Plot()->Display();
}
