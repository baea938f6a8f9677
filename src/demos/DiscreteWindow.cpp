/*
 * Shows the three probabilities of a binomial or a Poisson variable and works them out again at
 * each edit of a field. ShowBinomial and ShowPoisson read the fields of their own tab but write to
 * the same three result labels, so the labels hold whatever was computed last, and each change of
 * tab has to compute again. Copy takes its text from those labels, while Choices keeps the fields
 * as typed rather than the numbers read from them.
 */
#include "demos/DiscreteWindow.h"

#include "demos/Choices.h"
#include "demos/DemoControls.h"
#include "demos/DiscreteProbabilities.h"
#include "demos/FieldNumber.h"
#include "numerics/StringRoutines.h"
#include "windowkit/ChoiceTaker.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace {

// The layout is fixed to these sizes: the panel keeps 10 pixels at either side, and the last
// result row runs from 222 to 244.
constexpr int kWidth = 245;
constexpr int kHeight = 260;

enum class Tab { Binomial, Poisson };
constexpr std::array<Choices::Captioned<Tab>, 2> kTabs{{
    {Tab::Binomial, "Binomial", "Binomial"},
    {Tab::Poisson, "Poisson", "Poisson"},
}};

QString Text(double p) { return QString::fromStdString(Numerics::ProbabilityText(p)); }

} // namespace

DiscreteWindow::DiscreteWindow()
    : DemoWindow(QStringLiteral("Discrete Distributions"), QSize(kWidth, kHeight), Sizing::Fixed)
{
    setObjectName(QStringLiteral("DiscreteWindow"));

    DistributionPanel = new QTabWidget(this);
    DistributionPanel->setGeometry(10, 10, kWidth - 20, 140);
    auto* binomial = new QWidget;
    auto* poisson = new QWidget;
    // Added in the order of kTabs, because the panel's index is later looked up in that table.
    DistributionPanel->addTab(binomial, Choices::CaptionOf(kTabs, Tab::Binomial));
    DistributionPanel->addTab(poisson, Choices::CaptionOf(kTabs, Tab::Poisson));
    NField = DemoControls::Field(binomial, QStringLiteral("n:"), QStringLiteral("10"), 0);
    PField = DemoControls::Field(binomial, QStringLiteral("p:"), QStringLiteral("0.5"), 1);
    XField = DemoControls::Field(binomial, QStringLiteral("x:"), QStringLiteral("5"), 2);
    LambdaField = DemoControls::Field(poisson, QStringLiteral("λ:"), QStringLiteral("5"), 0);
    PoissonXField = DemoControls::Field(poisson, QStringLiteral("x:"), QStringLiteral("2"), 1);

    const QString labels[] = {QStringLiteral("P(X = x):"), QStringLiteral("P(X ≥ x):"), QStringLiteral("P(X ≤ x):")};
    // The result members in the order of the captions above. MenuAction pairs captions with
    // results by the same order, so the two lists change together.
    QLabel** results[] = {&ExactText, &GText, &LText};
    for (int i = 0; i < 3; ++i) {
        const int top = 162 + 30 * i;
        ResultLabels[i] = DemoControls::Label(labels[i], this, QRect(10, top, 90, 22));
        auto* result = new QLabel(this);
        result->setGeometry(110, top, 120, 22);
        *results[i] = result;
    }

    // Connected only now that the result labels exist, since the handlers write to them.
    connect(DistributionPanel, &QTabWidget::currentChanged, this, &DiscreteWindow::DistributionPanel_Change);
    for (QLineEdit* field : {NField, PField, XField})
        connect(field, &QLineEdit::textChanged, this, &DiscreteWindow::ShowBinomial);
    for (QLineEdit* field : {LambdaField, PoissonXField})
        connect(field, &QLineEdit::textChanged, this, &DiscreteWindow::ShowPoisson);
    // The binomial tab comes up first, and its results are filled in here because no signal has
    // reached the handlers yet.
    ShowBinomial();
}

bool DiscreteWindow::MenuAction(Command command)
{
    // The inherited Copy acts on a plot, and this window makes none, so the command is answered
    // here and the others go on to the base class.
    if (command != Command::EditCopy) return DemoWindow::MenuAction(command);
    // The results shown are the window's output: they leave it as TAB text, one a line.
    QString text;
    const QLabel* results[] = {ExactText, GText, LText};
    for (int i = 0; i < 3; ++i) text += ResultLabels[i]->text() + u'\t' + results[i]->text() + u'\n';
    QGuiApplication::clipboard()->setText(text);
    return true;
}

void DiscreteWindow::EnableMenuItems(Enabler& enable)
{
    DemoWindow::EnableMenuItems(enable);
    // Comes after the base call so that this setting of Copy is the one that stands.
    enable.Enable(Command::EditCopy, true);
}

void DiscreteWindow::DistributionPanel_Change()
{
    // An index that matches no tab compares unequal to Binomial and so falls to the Poisson
    // branch.
    if (Choices::ItemAt(kTabs, DistributionPanel->currentIndex()) == Tab::Binomial)
        ShowBinomial();
    else
        ShowPoisson();
}

void DiscreteWindow::ShowBinomial()
{
    // n and x are made whole, while p keeps its fraction and is clamped to 0 to 1 by the
    // calculation, so a typed 1.5 counts as 1. The starting values 10, 0.5 and 5 give 0.246 for
    // exactly 5 and 0.623 for each of the two tails, which both include 5.
    const int n = FieldNumber::WholeNumber(FieldNumber::Read(NField->text()));
    const double p = FieldNumber::Read(PField->text());
    const int x = FieldNumber::WholeNumber(FieldNumber::Read(XField->text()));
    const DiscreteProbabilities::Tails tails = DiscreteProbabilities::Binomial(x, n, p);
    ExactText->setText(Text(tails.Exact));
    GText->setText(Text(tails.AtLeast));
    LText->setText(Text(tails.AtMost));
}

void DiscreteWindow::ShowPoisson()
{
    const double lambda = FieldNumber::Read(LambdaField->text());
    // Whole values beyond the 32-bit range lie far in a tail; the clamp keeps the fraction.
    const double typed = FieldNumber::Read(PoissonXField->text());
    // With a typed 2.5 the exact probability is 0, the upper tail starts at 3 and the lower one
    // ends at 2.
    const double x = std::clamp(typed, -2147483648.0, 2147483647.0);
    const auto tails = DiscreteProbabilities::Poisson(x, lambda);
    // A negative lambda has no distribution, and the three results are then emptied instead of
    // keeping the previous numbers.
    ExactText->setText(tails ? Text(tails->Exact) : QString());
    GText->setText(tails ? Text(tails->AtLeast) : QString());
    LText->setText(tails ? Text(tails->AtMost) : QString());
}

QJsonObject DiscreteWindow::Choices() const
{
    // The fields go out as text, so an entry that is unfinished or not a number is kept as it was
    // typed.
    return {{QStringLiteral("tab"), WindowChoices::NameAt(kTabs, DistributionPanel->currentIndex())},
            {QStringLiteral("n"), NField->text()},
            {QStringLiteral("p"), PField->text()},
            {QStringLiteral("x"), XField->text()},
            {QStringLiteral("lambda"), LambdaField->text()},
            {QStringLiteral("poissonX"), PoissonXField->text()}};
}

QStringList DiscreteWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.InOrder("tab", DistributionPanel, kTabs);
    take.Typed("n", NField);
    take.Typed("p", PField);
    take.Typed("x", XField);
    take.Typed("lambda", LambdaField);
    take.Typed("poissonX", PoissonXField);
    // Needed because setting the fields runs the handlers of both tabs, and the Poisson fields,
    // set last, may have left their results under the binomial tab.
    DistributionPanel_Change();
    return take.Unmet();
}
