#include "demos/RandomWindow.h"

#include "demos/DemoControls.h"
#include "data/ColumnWriter.h"
#include "demos/FieldNumber.h"
#include "demos/RandomDigitTable.h"
#include "demos/RandomSample.h"
#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"
#include "numerics/TextEquality.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 250;
constexpr int kLabelWidth = 120;

double Number(const QLineEdit* field) { return FieldNumber::Read(field->text()); }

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

    VariableField = DemoControls::Field(this, QStringLiteral("Variable Name:"), QStringLiteral("Normal"), 0, kLabelWidth);

    DistributionPanel = new QTabWidget(this);
    DistributionPanel->setGeometry(10, 44, kWidth - 20, 140);
    auto* normal = new QWidget;
    auto* uniform = new QWidget;
    auto* exponential = new QWidget;
    DistributionPanel->addTab(normal, QStringLiteral("Normal"));
    DistributionPanel->addTab(uniform, QStringLiteral("Uniform"));
    DistributionPanel->addTab(exponential, QStringLiteral("Exponential"));

    NormalMean = DemoControls::Field(normal, QStringLiteral("Mean:"), QStringLiteral("0.0"), 0, kLabelWidth);
    NormalStandardDeviation =
        DemoControls::Field(normal, QStringLiteral("Standard Deviation:"), QStringLiteral("1.0"), 1, kLabelWidth);
    LowerField = DemoControls::Field(uniform, QStringLiteral("Lower:"), QStringLiteral("0.0"), 0, kLabelWidth);
    UpperField = DemoControls::Field(uniform, QStringLiteral("Upper:"), QStringLiteral("1.0"), 1, kLabelWidth);
    IntegerBox = new QCheckBox(QStringLiteral("Integer"), uniform);
    IntegerBox->setGeometry(300, 12, 100, 22);
    DemoControls::Label(QStringLiteral("Sum:"), uniform, QRect(250, 42, 40, 22));
    QStringList terms;
    for (int k = 1; k <= 10; ++k) terms << QString::number(k);
    SumMenu = Popup(uniform, terms, QRect(300, 42, 60, 22));
    ExponentialMeanField =
        DemoControls::Field(exponential, QStringLiteral("Mean:"), QStringLiteral("1.0"), 0, kLabelWidth);

    DemoControls::Label(QStringLiteral("Observations:"), this, QRect(10, 200, kLabelWidth, 22));
    SampleMenu = Popup(this,
                       {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
                        QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"),
                        QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1000")},
                       QRect(18 + kLabelWidth, 200, 80, 22));
    GenerateButton = new QPushButton(QStringLiteral("Generate"), this);
    GenerateButton->setGeometry(kWidth - 110, 198, 100, 26);
    connect(GenerateButton, &QPushButton::clicked, this, &RandomWindow::GenerateButton_Action);
}

void RandomWindow::GenerateButton_Action()
{
    RandomSample::Settings settings;
    settings.Count = SampleMenu->currentText().toInt();
    const std::string tab = DistributionPanel->tabText(DistributionPanel->currentIndex()).toStdString();
    if (Text::Equals(tab, "Exponential")) {
        settings.Kind = RandomSample::Distribution::Exponential;
        settings.ExponentialMean = Number(ExponentialMeanField);
    } else if (Text::Equals(tab, "Normal")) {
        settings.Kind = RandomSample::Distribution::Normal;
        settings.Mean = Number(NormalMean);
        settings.StandardDeviation = Number(NormalStandardDeviation);
    } else {
        settings.Kind = RandomSample::Distribution::Uniform;
        settings.Lower = Number(LowerField);
        settings.Upper = Number(UpperField);
        settings.Integer = IntegerBox->isChecked();
        settings.Terms = SumMenu->currentIndex() + 1;
    }
    CreateDataWindow(RandomSample::Draw(settings));
}

void RandomWindow::CreateDataWindow(const std::vector<double>& sample)
{
    // Whole numbers when Integer is ticked, whatever the tab; else by the sample's spread.
    const std::string pattern =
        IntegerBox->isChecked() ? std::string("-0") : RandomSample::Pattern(Numerics::StandardDeviation(sample));
    std::vector<QString> cells;
    cells.reserve(sample.size());
    for (std::size_t i = 1; i < sample.size(); ++i)
        cells.push_back(QString::fromStdString(StringRoutines::Format(sample[i], pattern)));
    const int rows = static_cast<int>(cells.size());
    ColumnWriter::OpenDataWindow({VariableField->text()}, {std::move(cells)}, rows, QStringLiteral("100"),
                                 DistributionPanel->tabText(DistributionPanel->currentIndex()), 1);
}

void RandomWindow::MakeTable() { QGuiApplication::clipboard()->setText(RandomDigitTable::Text()); }
