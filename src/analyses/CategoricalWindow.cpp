#include "analyses/CategoricalWindow.h"

#include "analyses/CategoricalChoice.h"
#include "analyses/GoodnessOfFit.h"
#include "analyses/OneProportion.h"
#include "analyses/PageControls.h"
#include "analyses/ProbabilityBox.h"
#include "analyses/TwoWayDisplay.h"
#include "model/CellNumbers.h"
#include "data/DataWindow.h"
#include "model/GroupCounts.h"
#include "model/TextIndex.h"
#include "numerics/Arrays.h"
#include "plot/ReportCopy.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using Arrays::At;

namespace {

// The method panel's pages, in tab order.
enum class Page { ChiSquare, Proportion };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::ChiSquare); }

} // namespace

CategoricalWindow::CategoricalWindow(DataWindow& data)
    : ChildWindow(data, QStringLiteral("Categorical Variable"), QSize(430, 330), QSize(430, 330), Activation::Always)
{
    StaticText2 = MakeLabel(QStringLiteral("Variable:"));
    VariableMenu = MakePopup();
    MethodPanel = new QTabWidget(this);
    AddPage(MethodPanel, new QWidget, QStringLiteral("Chi-Square"));
    AddPage(MethodPanel, new QWidget, QStringLiteral("Proportion"));
    // The page controls are the window's own, placed over the panel by window coordinates;
    // the panel's selection shows or hides them.
    StatsBox = new ProbabilityBox(this);
    StatsBox->setColumnCount(4);
    StatsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZText = new QLabel(QStringLiteral("Label:"), this);
    ZText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ZText->setWordWrap(true);
    Separator1 = MakeSeparator();
    StaticText4 = MakeLabel(QStringLiteral("Success:"));
    ShowMenu = MakePopup();
    TestText = MakeLabel(QString());
    TestField = new QLineEdit(QStringLiteral("0.5"), this);
    StaticText1 = MakeLabel(QStringLiteral("Standard Error Calculation:"));
    SEMenu = MakePopup({QStringLiteral("Sample"), QStringLiteral("Hypothesis")});
    AlternativeText = MakeLabel(QStringLiteral("Alternative Hypothesis:"));
    AlternativeMenu =
        MakePopup({QStringLiteral("Not equal"), QStringLiteral("Greater than"), QStringLiteral("Less than")});
    setTabOrder(AlternativeMenu, TestField);
    setTabOrder(TestField, SEMenu);
    setTabOrder(SEMenu, ShowMenu);

    Place(StaticText2, {4, 7, 67, 20}, Left | Top);
    Place(VariableMenu, {78, 7, 108, 20}, Left | Top);
    Place(MethodPanel, {13, 39, 404, 271}, Left | Top | Right | Bottom);
    Place(StatsBox, {20, 81, 390, 200}, Left | Top | Right | Bottom);
    Place(ZText, {20, 75, 390, 103}, 0);
    Place(Separator1, {20, 174, 390, 4}, Left | Right | Bottom);
    Place(StaticText4, {233, 190, 58, 20}, Right | Bottom);
    Place(ShowMenu, {302, 190, 108, 20}, Right | Bottom);
    Place(TestText, {25, 220, 266, 20}, Right | Bottom);
    Place(TestField, {303, 220, 107, 20}, Right | Bottom);
    Place(StaticText1, {120, 250, 171, 20}, Right | Bottom);
    Place(SEMenu, {302, 250, 108, 20}, Right | Bottom);
    Place(AlternativeText, {109, 280, 182, 20}, Right | Bottom);
    Place(AlternativeMenu, {302, 280, 108, 20}, Right | Bottom);
    ShowPageControls();

    connect(VariableMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::VariableMenu_Change);
    connect(MethodPanel, &QTabWidget::currentChanged, this, &CategoricalWindow::MethodPanel_Change);
    connect(StatsBox, &ProbabilityBox::CellAction, this, &CategoricalWindow::StatsBox_CellAction);
    connect(ShowMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::ShowAnalysis);
    connect(TestField, &QLineEdit::textChanged, this, &CategoricalWindow::ShowAnalysis);
    connect(SEMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::ShowAnalysis);
    connect(AlternativeMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::ShowAnalysis);
}

void CategoricalWindow::FillPopups() { DataSet->AddNonIndexMenu(VariableMenu); }

int CategoricalWindow::ChosenVariable() const { return ChosenCategorical(DataSet, VariableMenu); }

int CategoricalWindow::ChosenLevel(int v) const
{
    return LevelPopup::Chosen(ShowMenu, DataSet->Model(), v, LevelPopup::Levels(DataSet->Model(), v));
}

void CategoricalWindow::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    const int v = ChosenVariable();
    LevelPopup::Refill(ShowMenu, DataSet->Model(), v, LevelPopup::Levels(DataSet->Model(), v));
    ShowAnalysis();
}

void CategoricalWindow::ShowPageControls()
{
    const bool chiSquare = Shown(MethodPanel) == Page::ChiSquare;
    StatsBox->setVisible(chiSquare);
    for (QWidget* control : std::initializer_list<QWidget*>{ZText, Separator1, StaticText4, ShowMenu, TestText,
                                                            TestField, StaticText1, SEMenu, AlternativeText,
                                                            AlternativeMenu})
        control->setVisible(!chiSquare);
}

void CategoricalWindow::ShowAnalysis()
{
    if (!AllowPlot || !DataSet) return;
    switch (Shown(MethodPanel)) {
    case Page::ChiSquare:
        ShowChiSquare();
        return;
    case Page::Proportion:
        ShowProportion();
        return;
    }
}

void CategoricalWindow::ShowChiSquare()
{
    if (!DataSet) return;
    const int v = ChosenVariable();
    if (const QString gone = NotCategoricalNow(DataSet, VariableMenu); !gone.isEmpty()) {
        StatsBox->Show(Stats::RefusedTable(gone), 0, Categorical::ProbabilityColumn);
        return;
    }
    std::vector<double> counts;
    Numerics::GroupCounts(DataSet->Model(), v, 0, counts);
    const std::vector<QString> none{QString()};
    const std::vector<QString>& labels = v > 0 ? DataSet->Model().Group[At(v)].Name : none;
    const int column = v > 0 ? DataSet->Model().ColumnOfCategorical(v) : 0;
    KeepProbabilitiesByLabel(column, labels);
    const Categorical::GoodnessOfFit fit = Categorical::GoodnessOfFitTable(labels, counts, PR);
    StatsBox->Show(fit.Table, fit.ProbabilityRows, Categorical::ProbabilityColumn);
    // The labels the probabilities now stand beside.
    prColumn_ = column;
    prLabels_.assign(1, QString());
    for (int i = 1; i <= UBound(PR) && i <= UBound(labels); ++i) prLabels_.push_back(labels[At(i)]);
}

void CategoricalWindow::KeepProbabilitiesByLabel(int column, const std::vector<QString>& labels)
{
    const int k = UBound(PR);
    if (column < 1 || column != prColumn_ || UBound(prLabels_) != k || UBound(labels) < k) return;
    bool same = true;
    for (int i = 1; same && i <= k; ++i) same = prLabels_[At(i)] == labels[At(i)];
    if (same) return;
    // The labels shown before by their number (a variable may have hundreds of thousands).
    TextIndex before(static_cast<std::size_t>(k));
    for (int j = 1; j <= k; ++j) before.Insert(prLabels_[At(j)]);
    if (before.Size() != k) return;
    std::vector<double> byLabel{0.0};
    for (int i = 1; i <= k; ++i) {
        const int was = before.Find(labels[At(i)]);
        if (was < 1) return; // another set of labels: the probabilities stay by position
        byLabel.push_back(PR[At(was)]);
    }
    PR = std::move(byLabel);
}

void CategoricalWindow::ShowProportion()
{
    if (!DataSet) return;
    const int v = ChosenVariable();
    std::vector<double> counts;
    Numerics::GroupCounts(DataSet->Model(), v, 0, counts);
    Categorical::ProportionChoice choice;
    choice.Success = ChosenLevel(v);
    choice.SuccessLabel = PopupText(ShowMenu);
    choice.TestValue = TestField->text();
    choice.Error = ItemOf(SEMenu, Categorical::StandardError::Sample);
    choice.Sides = ItemOf(AlternativeMenu, Categorical::Alternative::NotEqual);
    choice.Alpha = DataSet->ConfidenceAlpha();
    choice.Percentage = DataSet->ConfidencePercentage();
    const QString report = Categorical::OneProportionReport(counts, choice);
    // Without a report (no level to count as success) the label names no level either.
    Graphs::SetStaticText(*TestText, report.isEmpty() ? QString()
                                                      : QStringLiteral("Test P(") + choice.SuccessLabel + QStringLiteral("):"));
    const QString gone = NotCategoricalNow(DataSet, VariableMenu);
    Graphs::SetStaticText(*ZText, gone.isEmpty() ? report : gone);
}

void CategoricalWindow::VariableMenu_Change()
{
    const int v = ChosenVariable();
    // One recompute follows the refill.
    LevelPopup::Fill(ShowMenu, DataSet->Model(), v, LevelPopup::Levels(DataSet->Model(), v));
    ShowAnalysis();
}

void CategoricalWindow::MethodPanel_Change()
{
    ShowPageControls();
    ShowAnalysis();
}

void CategoricalWindow::StatsBox_CellAction(int row, int /*column*/, const QString& text)
{
    // Only the level rows' probability cells are editable, so the row is the level.
    if (row < 1 || row > UBound(PR)) return;
    PR[At(row)] = CellNumbers::TypedNumber(text).value_or(0);
    if (AllowPlot) ShowChiSquare();
}

bool CategoricalWindow::OwnMenuAction(Command command)
{
    if (command != Command::EditCopy) return false;
    if (Shown(MethodPanel) == Page::Proportion) Graphs::CopyStaticText(*ZText);
    else StatsBox->Copy();
    return true;
}

void CategoricalWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::EditCopy, true); }
