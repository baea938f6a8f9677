#include "demos/DiscreteProbWindow.h"

#include "demos/Choices.h"
#include "numerics/StringRoutines.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

namespace {

enum class Tab { Binomial, Poisson, SignedRank, Wilcoxon };

// The tabs in the order the constructor builds their controls.
constexpr std::array<Choices::Captioned<Tab>, 4> kTabs{{
    {Tab::Binomial, "Binomial"},
    {Tab::Poisson, "Poisson"},
    {Tab::SignedRank, "Signed-Rank"},
    {Tab::Wilcoxon, "Wilcoxon"},
}};

QString TwoDecimals(double v) { return QString::fromStdString(StringRoutines::Format(v, "0.00")); }

} // namespace

DiscreteProbWindow::DiscreteProbWindow() : DemoWindow(QStringLiteral("Discrete Distributions"), QSize(450, 410))
{
    ProbabilityPanel = new QTabWidget(this);
    for (const QString& caption : Choices::Captions(kTabs)) ProbabilityPanel->addTab(new QWidget, caption);
    Place(ProbabilityPanel, {13, 14, 424, 313}, Left | Top | Right | Bottom);

    tabs_.emplace_back();
    NText = MakeText(QStringLiteral("n = 10"), {41, 50, 54, 20});
    PText = MakeText(QStringLiteral("p = 0.50"), {41, 77, 68, 20});
    NSlider = MakeTabSlider(1, 50, 10, {209, 53, 200, 20});
    PSlider = MakeTabSlider(0, 100, 50, {209, 80, 200, 20});
    BinomialCanvas = MakeCanvas(BinomialSelect, &DiscreteProbWindow::CalculateBinomial);
    connect(NSlider, &QSlider::valueChanged, this, [this](int value) {
        NText->setText(QStringLiteral("n = ") + QString::number(value));
        CalculateBinomial();
    });
    connect(PSlider, &QSlider::valueChanged, this, [this](int value) {
        PText->setText(QStringLiteral("p = ") + TwoDecimals(value / 100.0));
        CalculateBinomial();
    });

    tabs_.emplace_back();
    LambdaText = MakeText(QStringLiteral("λ = 5.00"), {41, 50, 69, 20});
    LambdaSlider = MakeTabSlider(0, 200, 100, {209, 53, 200, 20});
    PoissonCanvas = MakeCanvas(PoissonSelect, &DiscreteProbWindow::DrawPoisson);
    connect(LambdaSlider, &QSlider::valueChanged, this, [this](int value) {
        LambdaText->setText(QStringLiteral("λ = ") + TwoDecimals(value / 20.0));
        DrawPoisson();
    });

    tabs_.emplace_back();
    SRNText = MakeText(QStringLiteral("n = 10"), {42, 50, 54, 20});
    SRNSlider = MakeTabSlider(1, 20, 10, {210, 53, 200, 20});
    SRCanvas = MakeCanvas(SignedRankSelect, &DiscreteProbWindow::DrawSignedRank);
    connect(SRNSlider, &QSlider::valueChanged, this, [this](int value) {
        SRNText->setText(QStringLiteral("n = ") + QString::number(value));
        DrawSignedRank();
    });

    tabs_.emplace_back();
    NaText = MakeText(QStringLiteral("nA = 2"), {41, 50, 60, 20});
    NbText = MakeText(QStringLiteral("nB = 2"), {41, 77, 60, 20});
    NaSlider = MakeTabSlider(1, 15, 2, {209, 53, 200, 20});
    NbSlider = MakeTabSlider(1, 15, 2, {209, 80, 200, 20});
    RankSumCanvas = MakeCanvas(WilcoxonSelect, &DiscreteProbWindow::DrawWilcoxon);
    connect(NaSlider, &QSlider::valueChanged, this, [this](int value) {
        NaText->setText(QStringLiteral("nA = ") + QString::number(value));
        DrawWilcoxon();
    });
    connect(NbSlider, &QSlider::valueChanged, this, [this](int value) {
        NbText->setText(QStringLiteral("nB = ") + QString::number(value));
        DrawWilcoxon();
    });
    tabs_.emplace_back(); // the controls below the panel belong to no tab

    ProbText = new QLabel(QStringLiteral("Probability Selected = "), this);
    Place(ProbText, {13, 339, 202, 20}, Left | Bottom);
    ApproxBox = new QCheckBox(QStringLiteral("Normal Approximation"), this);
    Place(ApproxBox, {13, 370, 177, 20}, Left | Bottom);
    connect(ApproxBox, &QCheckBox::toggled, this, &DiscreteProbWindow::DrawDistribution);
    connect(ProbabilityPanel, &QTabWidget::currentChanged, this, &DiscreteProbWindow::ShowTab);
    ShowTab(0);
}

QLabel* DiscreteProbWindow::MakeText(const QString& text, QRect designed)
{
    auto* label = new QLabel(text, this);
    Place(label, designed, Left | Top);
    tabs_.back().push_back(label);
    return label;
}

QSlider* DiscreteProbWindow::MakeTabSlider(int low, int high, int initial, QRect designed)
{
    QSlider* slider = MakeSlider(low, high, initial, designed);
    tabs_.back().push_back(slider);
    return slider;
}

// The tab's canvas: its paint draws its chart, and a release on it applies the selection
// rule to the tab's own flags before the chart is drawn again.
Canvas* DiscreteProbWindow::MakeCanvas(std::vector<bool>& selected, void (DiscreteProbWindow::*draw)())
{
    auto* canvas = new Canvas(this);
    Place(canvas, {20, 109, 410, 200}, Left | Top | Right | Bottom);
    tabs_.back().push_back(canvas);
    connect(canvas, &Canvas::Painting, this, draw);
    connect(canvas, &Canvas::MouseUp, this, [this, &selected, draw](int x, int) {
        DiscreteCharts::Click(selected, geometry_, x);
        (this->*draw)();
    });
    return canvas;
}

void DiscreteProbWindow::ShowTab(int tab)
{
    for (int i = 0; i + 1 < static_cast<int>(tabs_.size()); ++i)
        for (QWidget* control : tabs_[static_cast<std::size_t>(i)]) control->setVisible(i == tab);
}

void DiscreteProbWindow::DrawChart(Canvas* canvas, const DiscreteCharts::Distribution& distribution,
                                   const std::vector<bool>& selected)
{
    PlotClass& plot = NewPlot(canvas);
    geometry_ = DiscreteCharts::Draw(plot, distribution, selected, ApproxBox->isChecked());
    plot.Display();
    ProbText->setText(QStringLiteral("Probability Selected = ") + QString::fromStdString(Numerics::PValue(geometry_.Selected)));
}

void DiscreteProbWindow::CalculateBinomial() { DrawBinomial(NSlider->value(), PSlider->value() / 100.0); }

void DiscreteProbWindow::DrawBinomial(int n, double p)
{
    DrawChart(BinomialCanvas, DiscreteCharts::Binomial(n, p), BinomialSelect);
}

void DiscreteProbWindow::DrawPoisson()
{
    DrawChart(PoissonCanvas, DiscreteCharts::Poisson(LambdaSlider->value() / 20.0), PoissonSelect);
}

void DiscreteProbWindow::DrawSignedRank()
{
    DrawChart(SRCanvas, DiscreteCharts::SignedRank(SRNSlider->value()), SignedRankSelect);
}

void DiscreteProbWindow::DrawWilcoxon()
{
    DrawChart(RankSumCanvas, DiscreteCharts::RankSum(NaSlider->value(), NbSlider->value()), WilcoxonSelect);
}

void DiscreteProbWindow::DrawDistribution()
{
    const std::optional<Tab> tab = Choices::ItemAt(kTabs, ProbabilityPanel->currentIndex());
    if (!tab) return;
    switch (*tab) {
    case Tab::Binomial: CalculateBinomial(); break;
    case Tab::Poisson: DrawPoisson(); break;
    case Tab::SignedRank: DrawSignedRank(); break;
    case Tab::Wilcoxon: DrawWilcoxon(); break;
    }
}

void DiscreteProbWindow::resizeEvent(QResizeEvent* event)
{
    DemoWindow::resizeEvent(event);
    DrawDistribution();
}
