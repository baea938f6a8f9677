#include "demos/PowerWindow.h"

#include "demos/DemoControls.h"
#include "demos/DemoMenus.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QLabel>
#include <QResizeEvent>
#include <QSlider>

#include <vector>

namespace {

constexpr QSize kDesigned(400, 375);

QSlider* Slider(QWidget* parent, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    return slider;
}

QString TwoDecimals(double v) { return QString::fromStdString(StringRoutines::Format(v, "0.00")); }

} // namespace

PowerWindow::PowerWindow(QWidget* parent) : QWidget(parent), layout_(kDesigned)
{
    setObjectName(QStringLiteral("PowerWindow"));
    setWindowTitle(QStringLiteral("Power"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kDesigned);
    resize(kDesigned);

    PowerPlot = new PlotCanvas(this);
    PowerPlot->Parent = this;
    Plot = PowerPlot->Plot.get();
    nText = new QLabel(QStringLiteral("n = "), this);
    nSlider = Slider(this, 2, 50, 10);
    AlphaText = new QLabel(QStringLiteral("α ="), this);
    AlphaSlider = Slider(this, 1, 10, 5);
    for (QWidget* control : {static_cast<QWidget*>(nText), static_cast<QWidget*>(AlphaText)})
        DemoControls::UseSmallFont(control);

    using A = AnchoredLayout;
    layout_.Place(PowerPlot, {6, 14, 388, 296}, A::Left | A::Top | A::Right | A::Bottom);
    layout_.Place(nText, {10, 330, 50, 20}, A::Left | A::Bottom);
    layout_.Place(nSlider, {62, 330, 120, 20}, A::Left | A::Bottom);
    layout_.Place(AlphaText, {208, 330, 60, 20}, A::Right | A::Bottom);
    layout_.Place(AlphaSlider, {270, 330, 120, 20}, A::Right | A::Bottom);

    Plot->Xmin = 0;
    Plot->Xmax = 2;
    Plot->Ymin = 0;
    Plot->Ymax = 1;

    connect(PowerPlot, &Canvas::Painting, this, &PowerWindow::DrawDemo);
    connect(PowerPlot, &Canvas::MouseDown, this, &PowerWindow::PowerPlot_MouseDown);
    connect(nSlider, &QSlider::valueChanged, this, &PowerWindow::DrawDemo);
    connect(AlphaSlider, &QSlider::valueChanged, this, &PowerWindow::DrawDemo);
}

void PowerWindow::resizeEvent(QResizeEvent* event)
{
    layout_.Apply(event->size());
    QWidget::resizeEvent(event);
}

void PowerWindow::DrawDemo()
{
    Plot->Clear();
    const int n = nSlider->value();
    const double alpha = AlphaSlider->value() / 100.0;
    nText->setText(QStringLiteral("n = ") + QString::number(n));
    AlphaText->setText(QStringLiteral("α = ") + TwoDecimals(alpha));
    Plot->Xmin = 0;
    Plot->Xmax = 2;
    Plot->Ymin = 0;
    Plot->Ymax = 1;
    Plot->VerticalAxis(QStringLiteral("Power"));
    Plot->HorizontalAxis(QStringLiteral("ϕ"));
    if (ShowX >= 0) DrawMark(n, alpha);

    std::vector<double> curve{0.0};
    curve.reserve(203);
    for (int i = 0; i <= 100; ++i) {
        const double phi = i / 50.0;
        curve.push_back(phi);
        curve.push_back(Numerics::PowerOneSample(n, alpha, phi));
    }
    Plot->SetColour(Colour{0, 0, 0});
    Plot->DrawCurveTransform(curve);
    Plot->Display();
}

void PowerWindow::DrawMark(int n, double alpha)
{
    Plot->SetColour(Graphs::Lighten(Colour{0, 0, 0}));
    const double power = Numerics::PowerOneSample(n, alpha, ShowX);
    Plot->DrawClipLine(ShowX, 0, ShowX, power);
    Plot->DrawClipLine(0, power, ShowX, power);

    // The effect on the horizontal axis, beside the vertical guide (left of it near the
    // right edge); the power beside the vertical axis, above the horizontal guide (below it
    // near the top).
    const QString effect = TwoDecimals(ShowX);
    const double x = Plot->XTransform(ShowX);
    const double bottom = Plot->YTransform(0);
    if (x + 2 + Plot->g.StringWidth(effect) > Plot->Right)
        Plot->DrawStringRightBottom(effect, x - 2, bottom);
    else
        Plot->DrawStringLeftBottom(effect, x + 2, bottom);
    const QString level = TwoDecimals(power);
    const double y = Plot->YTransform(power);
    const double left = Plot->XTransform(0);
    if (y - 2 - Plot->g.TextHeight() < Plot->Top)
        Plot->DrawStringLeftTop(level, left, y + 2);
    else
        Plot->DrawStringLeftBottom(level, left, y - 2);
}

void PowerWindow::PowerPlot_MouseDown(int x, int y)
{
    ShowX = Plot->ClickInPlot(x, y) ? (x - Plot->Left) * (Plot->Xmax - Plot->Xmin) / Plot->Width() : -1.0;
    DrawDemo();
}

bool PowerWindow::MenuAction(const QString& item) { return DemoMenus::Act(*this, item, Plot); }

void PowerWindow::EnableMenuItems(Enabler& enable) { DemoMenus::Enable(enable, true); }
