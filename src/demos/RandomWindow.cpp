/*
 * Lays out a tab for each distribution and, on Generate, reads the front tab's fields into a
 * RandomSample::Settings, draws the sample and opens it as a column of texts in a new data window.
 * The tables kTabs, kSampleSizes and kTerms tie the positions of tabs and popup items to their
 * meaning, both when a sample is drawn and when the window's choices are stored or taken back. The
 * sample carries an unused element 0, which is dropped when the cells are written.
 */
#include "demos/RandomWindow.h"

#include "demos/Choices.h"
#include "windowkit/ChoiceTaker.h"
#include "demos/DemoControls.h"
#include "data/ColumnWriter.h"
#include "demos/FieldNumber.h"
#include "demos/RandomDigitTable.h"
#include "demos/RandomSample.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The window has a fixed size, so the controls are placed by absolute coordinates derived from
// these. The Generate button, for example, starts at 450 - 110 = 340 and is 100 wide, which leaves
// a margin of 10 on the right.
constexpr int kWidth = 450;
constexpr int kHeight = 250;
constexpr int kLabelWidth = 120;

using RandomSample::Distribution;

// The tabs in the order the constructor adds them.
constexpr std::array<Choices::Captioned<Distribution>, 3> kTabs{{
    {Distribution::Normal, "Normal", "Normal"},
    {Distribution::Uniform, "Uniform", "Uniform"},
    {Distribution::Exponential, "Exponential", "Exponential"},
}};

// The popup lists these in this order, and its current index is looked up here again, so captions
// and drawn counts cannot drift apart. Stored choices hold the number, not the position.
constexpr std::array<int, 12> kSampleSizes{5, 10, 15, 20, 25, 30, 40, 50, 100, 200, 500, 1000};
// The uniform variates summed into each number.
constexpr std::array<int, 10> kTerms{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

double Number(const QLineEdit* field) { return FieldNumber::Read(field->text()); }

// The first item is selected from the start, so a new window begins with 5 observations and a sum
// of 1 term.
QComboBox* Popup(QWidget* parent, const QStringList& items, QRect place)
{
    auto* popup = new QComboBox(parent);
    popup->addItems(items);
    popup->setCurrentIndex(0);
    popup->setGeometry(place);
    return popup;
}

} // namespace

RandomWindow::RandomWindow()
    : DemoWindow(QStringLiteral("Random Numbers"), QSize(kWidth, kHeight), Sizing::Fixed)
{
    setObjectName(QStringLiteral("RandomWindow"));

    // The name starts as "Normal" and is independent of the tabs: selecting another distribution
    // does not rewrite it.
    VariableField = DemoControls::Field(this, QStringLiteral("Variable Name:"), QStringLiteral("Normal"), 0, kLabelWidth);

    DistributionPanel = new QTabWidget(this);
    DistributionPanel->setGeometry(10, 44, kWidth - 20, 140);
    // The pages are created without a parent; addTab hands each to the tab widget, which then owns
    // it together with the controls placed on it.
    auto* normal = new QWidget;
    auto* uniform = new QWidget;
    auto* exponential = new QWidget;
    // The tabs must be added in the order of kTabs, because the current index is translated
    // through that table.
    DistributionPanel->addTab(normal, Choices::CaptionOf(kTabs, Distribution::Normal));
    DistributionPanel->addTab(uniform, Choices::CaptionOf(kTabs, Distribution::Uniform));
    DistributionPanel->addTab(exponential, Choices::CaptionOf(kTabs, Distribution::Exponential));

    NormalMean = DemoControls::Field(normal, QStringLiteral("Mean:"), QStringLiteral("0.0"), 0, kLabelWidth);
    NormalStandardDeviation =
        DemoControls::Field(normal, QStringLiteral("Standard Deviation:"), QStringLiteral("1.0"), 1, kLabelWidth);
    LowerField = DemoControls::Field(uniform, QStringLiteral("Lower:"), QStringLiteral("0.0"), 0, kLabelWidth);
    UpperField = DemoControls::Field(uniform, QStringLiteral("Upper:"), QStringLiteral("1.0"), 1, kLabelWidth);
    IntegerBox = new QCheckBox(QStringLiteral("Integer"), uniform);
    IntegerBox->setGeometry(300, 12, 100, 22);
    DemoControls::Label(QStringLiteral("Sum:"), uniform, QRect(250, 42, 40, 22));
    SumMenu = Popup(uniform, Choices::NumberCaptions(kTerms), QRect(300, 42, 60, 22));
    ExponentialMeanField =
        DemoControls::Field(exponential, QStringLiteral("Mean:"), QStringLiteral("1.0"), 0, kLabelWidth);

    DemoControls::Label(QStringLiteral("Observations:"), this, QRect(10, 200, kLabelWidth, 22));
    SampleMenu = Popup(this, Choices::NumberCaptions(kSampleSizes), QRect(18 + kLabelWidth, 200, 80, 22));
    GenerateButton = new QPushButton(QStringLiteral("Generate"), this);
    GenerateButton->setGeometry(kWidth - 110, 198, 100, 26);
    connect(GenerateButton, &QPushButton::clicked, this, &RandomWindow::GenerateButton_Action);
}

// Gathers the settings from the controls at the moment of the click, so edits made since the last
// sample count. Only the fields of the front tab are read; the other members of Settings keep
// their defaults, which the draw for that distribution does not look at.
void RandomWindow::GenerateButton_Action()
{
    RandomSample::Settings settings;
    settings.Count = Choices::NumberAt(kSampleSizes, SampleMenu->currentIndex(), 0);
    const std::optional<Distribution> tab = Choices::ItemAt(kTabs, DistributionPanel->currentIndex());
    // If the current index matches no tab, the sample is uniform but the title below stays empty,
    // since it is taken from tab and not from settings.Kind.
    settings.Kind = tab.value_or(Distribution::Uniform);
    switch (settings.Kind) {
    case Distribution::Exponential: settings.ExponentialMean = Number(ExponentialMeanField); break;
    case Distribution::Normal:
        settings.Mean = Number(NormalMean);
        settings.StandardDeviation = Number(NormalStandardDeviation);
        break;
    case Distribution::Uniform:
        settings.Lower = Number(LowerField);
        settings.Upper = Number(UpperField);
        settings.Integer = IntegerBox->isChecked();
        // The sum applies to each number: with 3 terms on 0 to 1, one observation is the sum of
        // three uniform variates and lies between 0 and 3.
        settings.Terms = Choices::NumberAt(kTerms, SumMenu->currentIndex(), 1);
        break;
    }
    CreateDataWindow(RandomSample::Draw(settings), tab ? Choices::CaptionOf(kTabs, *tab) : QString());
}

void RandomWindow::CreateDataWindow(const std::vector<double>& sample, const QString& title)
{
    // Whole numbers when Integer is ticked, whatever the tab; else by the sample's spread.
    const std::string pattern =
        IntegerBox->isChecked() ? std::string("-0") : RandomSample::Pattern(Numerics::StandardDeviation(sample));
    // One text per observation, all written with the same pattern so that the column has a uniform
    // number of decimals.
    std::vector<QString> cells;
    cells.reserve(sample.size());
    // Element 0 is a placeholder: a sample of 5 has size 6 and gives five cells.
    for (std::size_t i = 1; i < sample.size(); ++i)
        cells.push_back(QString::fromStdString(StringRoutines::Format(sample[i], pattern)));
    // The count is taken here because cells is moved away in the call that needs it.
    const int rows = static_cast<int>(cells.size());
    ColumnWriter::OpenDataWindow({VariableField->text()}, {std::move(cells)}, rows, QStringLiteral("100"),
                                 title, 1);
}

void RandomWindow::MakeTable() { QGuiApplication::clipboard()->setText(RandomDigitTable::Text()); }

// Records the fields of every tab, not just the front one, so that settings on hidden tabs survive
// too. Numbers are stored as the text typed, which keeps an entry such as "1.0" from turning into
// "1".
QJsonObject RandomWindow::Choices() const
{
    return {{QStringLiteral("name"), VariableField->text()},
            {QStringLiteral("tab"), WindowChoices::NameAt(kTabs, DistributionPanel->currentIndex())},
            {QStringLiteral("mean"), NormalMean->text()},
            {QStringLiteral("standardDeviation"), NormalStandardDeviation->text()},
            {QStringLiteral("lower"), LowerField->text()},
            {QStringLiteral("upper"), UpperField->text()},
            {QStringLiteral("integer"), IntegerBox->isChecked()},
            {QStringLiteral("sum"), WindowChoices::NumberAt(kTerms, SumMenu->currentIndex())},
            {QStringLiteral("exponentialMean"), ExponentialMeanField->text()},
            {QStringLiteral("observations"), WindowChoices::NumberAt(kSampleSizes, SampleMenu->currentIndex())}};
}

// Reads the keys that Choices writes, so a key renamed in one must be renamed in the other. It
// only hands values to the controls and starts no sample.
QStringList RandomWindow::TakeChoices(const QJsonObject& choices)
{
    WindowChoices::Taker take(choices, windowTitle(), WindowChoices::Taker::Refusals::Named);
    take.Typed("name", VariableField);
    take.InOrder("tab", DistributionPanel, kTabs);
    take.Typed("mean", NormalMean);
    take.Typed("standardDeviation", NormalStandardDeviation);
    take.Typed("lower", LowerField);
    take.Typed("upper", UpperField);
    take.Tick("integer", IntegerBox);
    take.NumberItem("sum", SumMenu, kTerms);
    take.Typed("exponentialMean", ExponentialMeanField);
    take.NumberItem("observations", SampleMenu, kSampleSizes);
    return take.Unmet();
}
