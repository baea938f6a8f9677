#include "demos/LeastSquaresDemoWindow.h"

#include "demos/DemoMenus.h"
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

QSlider* Slider(QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, 100);
    slider->setValue(50);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    return slider;
}

QLabel* Label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

} // namespace

LeastSquaresDemoWindow::LeastSquaresDemoWindow(QWidget* parent)
    : QWidget(parent), X(kPoints + 1, 0.0), Y(kPoints + 1, 0.0), layout_(kDesigned)
{
    setObjectName(QStringLiteral("LeastSquaresDemoWindow"));
    setWindowTitle(QStringLiteral("Least-Squares Demo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kDesigned);
    resize(kDesigned);

    ObjectiveMenu = new QComboBox(this);
    ObjectiveMenu->addItems({QStringLiteral("Residual Error"), QStringLiteral("R-Squared")});
    ResidualBar = new QProgressBar(this);
    ResidualBar->setRange(0, 100);
    ResidualBar->setValue(0);
    ResidualBar->setTextVisible(false);
    LSCheck = new QCheckBox(QStringLiteral("LS Line"), this);
    ScatterPlot = new PlotCanvas(this);
    ScatterPlot->Parent = this;
    Plot = ScatterPlot->Plot.get();
    QLabel* intercept = Label(QStringLiteral("Intercept:"), this);
    InterceptSlider = Slider(this);
    QLabel* slope = Label(QStringLiteral("Slope:"), this);
    SlopeSlider = Slider(this);

    using A = AnchoredLayout;
    layout_.Place(ObjectiveMenu, {6, 10, 135, 22}, A::Left | A::Top);
    layout_.Place(ResidualBar, {150, 15, 151, 12}, A::Left | A::Right | A::Top);
    layout_.Place(LSCheck, {310, 10, 84, 22}, A::Right | A::Top);
    layout_.Place(ScatterPlot, {6, 42, 388, 296}, A::Left | A::Top | A::Right | A::Bottom);
    layout_.Place(intercept, {6, 345, 80, 20}, A::Left | A::Bottom);
    layout_.Place(InterceptSlider, {90, 345, 100, 20}, A::Left | A::Bottom);
    layout_.Place(slope, {200, 345, 80, 20}, A::Left | A::Bottom);
    layout_.Place(SlopeSlider, {284, 345, 100, 20}, A::Left | A::Bottom);

    for (std::size_t i = 1; i <= kPoints; ++i) {
        X[i] = Platform::Rnd();
        Y[i] = 0.8 * X[i] + Numerics::RndNormal(0, 0.1);
    }
    XMean = Numerics::Mean(X);
    YMean = Numerics::Mean(Y);
    SSQ = Numerics::SquaredDeviations(Y);
    Plot->Ymin = Numerics::Minimum(Y);
    Plot->Xmin = 0;
    Plot->Ymax = Numerics::Maximum(Y);
    Plot->Xmax = 1;

    connect(ScatterPlot, &Canvas::Painting, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(SlopeSlider, &QSlider::valueChanged, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(InterceptSlider, &QSlider::valueChanged, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(LSCheck, &QCheckBox::toggled, this, &LeastSquaresDemoWindow::DrawDemo);
    connect(ObjectiveMenu, &QComboBox::currentIndexChanged, this, &LeastSquaresDemoWindow::DrawDemo);
}

void LeastSquaresDemoWindow::resizeEvent(QResizeEvent* event)
{
    layout_.Apply(event->size());
    QWidget::resizeEvent(event);
}

void LeastSquaresDemoWindow::DrawDemo()
{
    Plot->Clear();
    const double s = (SlopeSlider->value() - 50) / 40.0;
    const double c = YMean * (1 + (InterceptSlider->value() - 50) / 50.0);
    const auto line = [&](double x) { return s * (x - XMean) + c; };
    Plot->SetColour(Colour{200, 200, 200});
    double sse = 0;
    const bool residuals = ObjectiveMenu->currentText() == u"Residual Error";
    if (!residuals) Plot->DrawClipLine(Plot->Xmin, YMean, Plot->Xmax, YMean);
    for (std::size_t i = 1; i <= kPoints; ++i) {
        const double fitted = line(X[i]);
        Plot->DrawClipLine(X[i], residuals ? Y[i] : YMean, X[i], fitted);
        sse += (Y[i] - fitted) * (Y[i] - fitted);
    }
    Objective = static_cast<int>(residuals ? sse * 100 / 4 : 100 * (SSQ - sse) / SSQ);
    // A line worse than the mean line has a negative R-squared: the bar, which cannot show
    // it, is empty rather than left as it was.
    ResidualBar->setValue(std::clamp(Objective, 0, 100));

    for (std::size_t i = 1; i <= kPoints; ++i) Plot->DrawPoint(X[i], Y[i], 0);
    Plot->SetColour(Colour{0, 0, 255});
    Plot->DrawClipLine(Plot->Xmin, line(0), Plot->Xmax, line(1));
    if (LSCheck->isChecked()) {
        std::vector<double> coef;
        Numerics::LeastSquaresLine(X, Y, coef);
        Plot->SetColour(Colour{255, 0, 0});
        Plot->DrawClipLine(Plot->Xmin, coef[0], Plot->Xmax, coef[0] + coef[1]);
    }
    Plot->Display();
}

bool LeastSquaresDemoWindow::MenuAction(const QString& item) { return DemoMenus::Act(*this, item, Plot); }

void LeastSquaresDemoWindow::EnableMenuItems(Enabler& enable) { DemoMenus::Enable(enable, true); }
