/*
 * Shows four discrete distributions on the tabs of one window and adds up the probability of the
 * bars the user selects. A slider move, a click, a paint or the approximation box leads to a tab's
 * draw method, which builds a distribution from the slider values and hands it to DrawChart. That
 * replaces the window's plot, the geometry the next click is measured with and the probability
 * line, all three shared by the tabs. Choices and TakeChoices carry the sliders, the tab and the
 * selections out to JSON and back.
 */
#include "demos/DiscreteProbWindow.h"

#include "demos/Choices.h"
#include "numerics/StringRoutines.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "windowkit/ChoiceTaker.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QSlider>
#include <QTabWidget>

namespace {

// A tab's position in the table below has to match both its place in the panel and its group in
// tabs_, since indexes are passed between the three.
enum class Tab { Binomial, Poisson, SignedRank, Wilcoxon };

// The tabs in the order the constructor builds their controls.
constexpr std::array<Choices::Captioned<Tab>, 4> kTabs{{
    {Tab::Binomial, "Binomial", "Binomial"},
    {Tab::Poisson, "Poisson", "Poisson"},
    {Tab::SignedRank, "Signed-Rank", "SignedRank"},
    {Tab::Wilcoxon, "Wilcoxon", "Wilcoxon"},
}};

// The slider positions in one unit of the value shown.
constexpr int kPPositions = 100;
// The lambda slider's 0 to 200 thus covers 0 to 10 in steps of 0.05, and its starting position 100
// means 5.00.
constexpr int kLambdaPositions = 20;

QString TwoDecimals(double v) { return QString::fromStdString(StringRoutines::Format(v, "0.00")); }

} // namespace

DiscreteProbWindow::DiscreteProbWindow() : DemoWindow(QStringLiteral("Discrete Distributions"), QSize(450, 410))
{
    // Made before the other controls, because Qt stacks later siblings above earlier ones: the
    // controls belong to the window, not to the empty tab pages, and would otherwise lie hidden
    // behind the panel.
    ProbabilityPanel = new QTabWidget(this);
    for (const QString& caption : Choices::Captions(kTabs)) ProbabilityPanel->addTab(new QWidget, caption);
    Place(ProbabilityPanel, {13, 14, 424, 313}, Left | Top | Right | Bottom);

    // Opens the group of the first tab. MakeText, MakeTabSlider and MakeCanvas add to the last
    // group, so each tab's controls must be made between its own emplace_back and the next.
    tabs_.emplace_back();
    NText = MakeText(QStringLiteral("n = 10"), {41, 50, 54, 20});
    PText = MakeText(QStringLiteral("p = 0.50"), {41, 77, 68, 20});
    NSlider = MakeTabSlider(1, 50, 10, {209, 53, 200, 20});
    PSlider = MakeTabSlider(0, 100, 50, {209, 80, 200, 20});
    BinomialCanvas = MakeCanvas(BinomialSelect, &DiscreteProbWindow::CalculateBinomial);
    // ShowValues reads the sliders of all the tabs, including those made further down. That works
    // because nothing in the constructor moves a slider once it is connected.
    for (QSlider* slider : {NSlider, PSlider})
        connect(slider, &QSlider::valueChanged, this, [this] {
            ShowValues();
            CalculateBinomial();
        });

    tabs_.emplace_back();
    LambdaText = MakeText(QStringLiteral("λ = 5.00"), {41, 50, 69, 20});
    LambdaSlider = MakeTabSlider(0, 200, 100, {209, 53, 200, 20});
    PoissonCanvas = MakeCanvas(PoissonSelect, &DiscreteProbWindow::DrawPoisson);
    connect(LambdaSlider, &QSlider::valueChanged, this, [this] {
        ShowValues();
        DrawPoisson();
    });

    tabs_.emplace_back();
    SRNText = MakeText(QStringLiteral("n = 10"), {42, 50, 54, 20});
    // The upper limit is tied to the room for flags: n = 20 gives sums from 0 to 210, the 211
    // entries of SignedRankSelect. A longer slider range needs a larger vector, as for the other
    // tabs.
    SRNSlider = MakeTabSlider(1, 20, 10, {210, 53, 200, 20});
    SRCanvas = MakeCanvas(SignedRankSelect, &DiscreteProbWindow::DrawSignedRank);
    connect(SRNSlider, &QSlider::valueChanged, this, [this] {
        ShowValues();
        DrawSignedRank();
    });

    tabs_.emplace_back();
    NaText = MakeText(QStringLiteral("nA = 2"), {41, 50, 60, 20});
    NbText = MakeText(QStringLiteral("nB = 2"), {41, 77, 60, 20});
    NaSlider = MakeTabSlider(1, 15, 2, {209, 53, 200, 20});
    NbSlider = MakeTabSlider(1, 15, 2, {209, 80, 200, 20});
    RankSumCanvas = MakeCanvas(WilcoxonSelect, &DiscreteProbWindow::DrawWilcoxon);
    for (QSlider* slider : {NaSlider, NbSlider})
        connect(slider, &QSlider::valueChanged, this, [this] {
            ShowValues();
            DrawWilcoxon();
        });
    tabs_.emplace_back(); // the controls below the panel belong to no tab

    ProbText = new QLabel(QStringLiteral("Probability Selected = "), this);
    Place(ProbText, {13, 339, 202, 20}, Left | Bottom);
    ApproxBox = new QCheckBox(QStringLiteral("Normal Approximation"), this);
    Place(ApproxBox, {13, 370, 177, 20}, Left | Bottom);
    connect(ApproxBox, &QCheckBox::toggled, this, &DiscreteProbWindow::DrawDistribution);
    // A tab change only shows and hides controls; the chart follows when the canvas that appeared
    // is painted.
    connect(ProbabilityPanel, &QTabWidget::currentChanged, this, &DiscreteProbWindow::ShowTab);
    // Called by hand because the panel chose its first tab while the pages were being added,
    // before the signal was connected.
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
    // The canvases of all the tabs share this one rectangle, and ShowTab leaves one of them
    // visible.
    Place(canvas, {20, 109, 410, 200}, Left | Top | Right | Bottom);
    tabs_.back().push_back(canvas);
    connect(canvas, &Canvas::Painting, this, draw);
    // The captured reference names a member vector of this window, so it outlives this call. The
    // geometry is read at the time of the click and is that of the chart drawn last.
    connect(canvas, &Canvas::MouseUp, this, [this, &selected, draw](int x, int) {
        DiscreteCharts::Click(selected, geometry_, x);
        (this->*draw)();
    });
    return canvas;
}

void DiscreteProbWindow::ShowValues()
{
    NText->setText(QStringLiteral("n = ") + QString::number(NSlider->value()));
    // The position count is cast to double because two ints would divide to a whole number,
    // turning position 50 into 0.00 instead of 0.50.
    PText->setText(QStringLiteral("p = ") + TwoDecimals(PSlider->value() / static_cast<double>(kPPositions)));
    LambdaText->setText(QStringLiteral("λ = ") + TwoDecimals(LambdaSlider->value() / static_cast<double>(kLambdaPositions)));
    SRNText->setText(QStringLiteral("n = ") + QString::number(SRNSlider->value()));
    NaText->setText(QStringLiteral("nA = ") + QString::number(NaSlider->value()));
    NbText->setText(QStringLiteral("nB = ") + QString::number(NbSlider->value()));
}

void DiscreteProbWindow::ShowTab(int tab)
{
    // Stops one short of the end: the last group stands for the controls below the panel, which
    // stay visible on every tab.
    for (int i = 0; i + 1 < static_cast<int>(tabs_.size()); ++i)
        for (QWidget* control : tabs_[static_cast<std::size_t>(i)]) control->setVisible(i == tab);
}

void DiscreteProbWindow::DrawChart(Canvas* canvas, const DiscreteCharts::Distribution& distribution,
                                   const std::vector<bool>& selected)
{
    // The window owns one plot at a time, so the previous chart's plot is replaced here, whichever
    // tab it came from.
    PlotClass& plot = NewPlot(canvas);
    geometry_ = DiscreteCharts::Draw(plot, distribution, selected, ApproxBox->isChecked());
    plot.Display();
    // Uses the same distribution, flags and approximation setting as the drawing above, so the
    // line agrees with the chart.
    const double probability = DiscreteCharts::SelectedProbability(distribution, selected, ApproxBox->isChecked());
    ProbText->setText(QStringLiteral("Probability Selected = ") + QString::fromStdString(Numerics::ProbabilityText(probability)));
}

void DiscreteProbWindow::CalculateBinomial()
{
    DrawBinomial(NSlider->value(), PSlider->value() / static_cast<double>(kPPositions));
}

// Draws for the n and p given, without moving the sliders or their labels. Beyond n = 50 the
// further bars have no flag, and clicks on them change nothing.
void DiscreteProbWindow::DrawBinomial(int n, double p)
{
    DrawChart(BinomialCanvas, DiscreteCharts::Binomial(n, p), BinomialSelect);
}

void DiscreteProbWindow::DrawPoisson()
{
    // At position 0 the mean is 0: bar 0 has probability 1 and, with no spread, no curve is drawn.
    DrawChart(PoissonCanvas, DiscreteCharts::Poisson(LambdaSlider->value() / static_cast<double>(kLambdaPositions)),
              PoissonSelect);
}

void DiscreteProbWindow::DrawSignedRank()
{
    // Lowering n keeps the flags of bars that no longer exist. Flag 60 is neither drawn nor
    // counted at n = 10, where the sums end at 55, and shows again at n = 11, where they end at
    // 66.
    DrawChart(SRCanvas, DiscreteCharts::SignedRank(SRNSlider->value()), SignedRankSelect);
}

void DiscreteProbWindow::DrawWilcoxon()
{
    // Flags follow the bar position, not the rank sum: flag 0 means the sum 3 with nA = 2 and the
    // sum 6 with nA = 3.
    DrawChart(RankSumCanvas, DiscreteCharts::RankSum(NaSlider->value(), NbSlider->value()), WilcoxonSelect);
}

void DiscreteProbWindow::DrawDistribution()
{
    // An index outside the table gives no tab, and then nothing is drawn.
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
    // The base class handles the new size first, so the chart is drawn after that and not before.
    DemoWindow::resizeEvent(event);
    DrawDistribution();
}

namespace {

// Lists the set flags in ascending order, whether or not the present chart reaches them: flags 1
// and 2 alone give [1, 2].
QJsonArray SelectedPositions(const std::vector<bool>& selected)
{
    QJsonArray positions;
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (selected[i]) positions.append(static_cast<int>(i));
    return positions;
}

// The flags of the positions listed; none when the value is not a list of positions the
// flags have, and the flags are left as they were.
bool TakeBarPositions(std::vector<bool>& selected, const QJsonValue& value)
{
    if (!value.isArray()) return false;
    // Collected apart from the real flags, so that a bad entry late in the list changes nothing:
    // [0, 60] is refused whole for 51 flags. An empty list clears the selection, and a repeated
    // position counts once.
    std::vector<bool> taken(selected.size(), false);
    for (const QJsonValue position : value.toArray()) {
        const std::optional<int> i = WindowChoices::WholeIn(position, 0, static_cast<int>(selected.size()) - 1);
        if (!i) return false;
        taken[static_cast<std::size_t>(*i)] = true;
    }
    selected = std::move(taken);
    return true;
}

} // namespace

QJsonObject DiscreteProbWindow::Choices() const
{
    const QJsonObject selected{
        {WindowChoices::NameOf(kTabs, Tab::Binomial), SelectedPositions(BinomialSelect)},
        {WindowChoices::NameOf(kTabs, Tab::Poisson), SelectedPositions(PoissonSelect)},
        {WindowChoices::NameOf(kTabs, Tab::SignedRank), SelectedPositions(SignedRankSelect)},
        {WindowChoices::NameOf(kTabs, Tab::Wilcoxon), SelectedPositions(WilcoxonSelect)},
    };
    return {
        {QStringLiteral("tab"), WindowChoices::NameAt(kTabs, ProbabilityPanel->currentIndex())},
        {QStringLiteral("n"), WindowChoices::Slider(NSlider)},
        {QStringLiteral("p"), WindowChoices::Slider(PSlider, kPPositions)},
        {QStringLiteral("lambda"), WindowChoices::Slider(LambdaSlider, kLambdaPositions)},
        {QStringLiteral("signedRankN"), WindowChoices::Slider(SRNSlider)},
        {QStringLiteral("nA"), WindowChoices::Slider(NaSlider)},
        {QStringLiteral("nB"), WindowChoices::Slider(NbSlider)},
        {QStringLiteral("normalApproximation"), ApproxBox->isChecked()},
        {QStringLiteral("selectedBars"), selected},
    };
}

QStringList DiscreteProbWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.InOrder("tab", ProbabilityPanel, kTabs);
    take.Slider("n", NSlider);
    take.Slider("p", PSlider, kPPositions);
    take.Slider("lambda", LambdaSlider, kLambdaPositions);
    take.Slider("signedRankN", SRNSlider);
    take.Slider("nA", NaSlider);
    take.Slider("nB", NbSlider);
    take.Tick("normalApproximation", ApproxBox);
    if (take.Has("selectedBars")) {
        const QJsonObject selected = take["selectedBars"].toObject();
        const std::pair<Tab, std::vector<bool>*> tabs[] = {{Tab::Binomial, &BinomialSelect},
                                                            {Tab::Poisson, &PoissonSelect},
                                                            {Tab::SignedRank, &SignedRankSelect},
                                                            {Tab::Wilcoxon, &WilcoxonSelect}};
        // A value that is not an object reads as an empty one, so the loop would find nothing to
        // complain of; this check makes it a refusal.
        bool taken = take["selectedBars"].isObject();
        for (const auto& [tab, flags] : tabs) {
            // A tab that is not mentioned keeps its selection. A bad list does not stop the tabs
            // after it, and however many are bad, selectedBars is refused once.
            const QJsonValue positions = selected.value(WindowChoices::NameOf(kTabs, tab));
            if (!positions.isUndefined() && !TakeBarPositions(*flags, positions)) taken = false;
        }
        if (!taken) take.Refuse("selectedBars");
    }
    // Done whatever was taken: a slider set to the value it already has sends no signal, and the
    // flags, taken after the sliders, send none at all.
    ShowValues();
    ShowTab(ProbabilityPanel->currentIndex());
    DrawDistribution();
    return take.Unmet();
}
