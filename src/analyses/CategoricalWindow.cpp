/*
 * Runs a two-page window that tests the level counts of one categorical variable. A change of a
 * control leads to ShowAnalysis, which calls ShowChiSquare or ShowProportion for the selected tab.
 * Each gathers its choices from the controls first, then hands FromCounts one function that makes
 * a result from the counts and another that shows it. The typed probabilities are shared state:
 * typedLabels_ and typedValues_ hold what was typed, and ProbabilitiesFor rebuilds PR from them
 * before each chi-square table of two or more levels. Choices and TakeChoices carry the same state
 * out of the window and back.
 */
#include "analyses/CategoricalWindow.h"

#include "analyses/CategoricalChoice.h"
#include "analyses/ChoiceNames.h"
#include "analyses/GoodnessOfFit.h"
#include "analyses/OneProportion.h"
#include "analyses/PageControls.h"
#include "analyses/ProbabilityBox.h"
#include "analyses/TwoWayDisplay.h"
#include "data/DataSource.h"
#include "model/CellNumbers.h"
#include "model/GroupCounts.h"
#include "model/TextIndex.h"
#include "numerics/Arrays.h"
#include "plot/ReportCopy.h"
#include "windowkit/ReportMeasure.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QJsonArray>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

using Arrays::At;

namespace {

// The method panel's pages, in tab order.
enum class Page { ChiSquare, Proportion };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::ChiSquare); }

// Choices writes these names and TakeChoices looks them up, so renaming one would leave choices
// saved under the old name unmatched.
constexpr auto kPageNames =
    std::to_array<WindowChoices::Named<Page>>({{Page::ChiSquare, "chiSquare"}, {Page::Proportion, "proportion"}});

} // namespace

CategoricalWindow::CategoricalWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Categorical Variable"), QSize(430, 330), QSize(430, 330), Activation::Follows)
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
    // The table and the proportion controls occupy the same part of the panel, so their rectangles
    // may overlap: ShowPageControls shows one set at a time.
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
    working_ = new BesideWork(this);
    ResultPlace::Mark(*MethodPanel);

    // Connected last, because the handlers use the controls and working_, which must exist before
    // a signal can reach them.
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::VariableMenu_Change);
    QObject::connect(MethodPanel, &QTabWidget::currentChanged, this, &CategoricalWindow::MethodPanel_Change);
    QObject::connect(StatsBox, &ProbabilityBox::CellAction, this, &CategoricalWindow::StatsBox_CellAction);
    QObject::connect(ShowMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::ShowAnalysis);
    QObject::connect(TestField, &QLineEdit::textChanged, this, &CategoricalWindow::ShowAnalysis);
    QObject::connect(SEMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::ShowAnalysis);
    QObject::connect(AlternativeMenu, &QComboBox::currentIndexChanged, this, &CategoricalWindow::ShowAnalysis);
}

void CategoricalWindow::FillPopups() { DataSet->AddNonIndexMenu(VariableMenu); }

int CategoricalWindow::ChosenVariable() const { return ChosenCategorical(DataSet, VariableMenu); }

int CategoricalWindow::ChosenLevel(int v) const
{
    return LevelPopup::Chosen(ShowMenu, DataSet->Model(), v, LevelPopup::Levels(DataSet->Model(), v));
}

// The success popup is brought up to date before the recompute, because ShowProportion reads the
// chosen level from it.
void CategoricalWindow::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    const int v = ChosenVariable();
    LevelPopup::Refill(ShowMenu, DataSet->Model(), v, LevelPopup::Levels(DataSet->Model(), v));
    ShowAnalysis();
}

// The tab pages themselves are empty widgets, so changing tabs hides nothing by itself. A control
// added to the Proportion page must join the list below, or it would stay visible over the
// chi-square table.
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

// make runs on the data model it is handed, possibly beside the window, so it must work from
// captured values and not touch the controls; show is the place for those. The last callback goes
// through ShowAnalysis, so it recomputes the page selected at that moment, which need not be the
// one that started the count.
template <class Result>
void CategoricalWindow::FromCounts(int v, std::function<Result(const std::vector<double>&)> make,
                                   std::function<void(Result&)> show)
{
    SnapshotWork::Start<Result>(
        *working_, *DataSet, {}, {v}, QStringLiteral("Counting the levels of %1...").arg(VariableMenu->currentText()),
        [v, make = std::move(make)](const DataModel& data, BesideWork::Run&) {
            std::vector<double> counts;
            Numerics::GroupCounts(data, v, 0, counts, RowWeight::Counted);
            return make(counts);
        },
        std::move(show), [this] { ShowAnalysis(); });
}

void CategoricalWindow::ShowChiSquare()
{
    if (!DataSet) return;
    const int v = ChosenVariable();
    // Work started earlier is cancelled before the notice is shown, as its result belongs to a
    // variable the popup no longer validly names and would replace the notice.
    if (const QString gone = NotCategoricalNow(DataSet, VariableMenu); !gone.isEmpty()) {
        working_->Cancel();
        StatsBox->Show(Stats::RefusedTable(gone), 0, Categorical::ProbabilityColumn);
        return;
    }
    // The counts come from the data; the probabilities beside them are the window's, kept
    // with the labels shown: set here for the levels as they stand, then the table is made
    // and measured for its list with the counts, beside the window.
    const DataModel& model = DataSet->Model();
    // With no variable chosen the column holds only the unused element 0, so its upper bound, and
    // with it k, is 0.
    const SharedColumn<QString> labels = v > 0 ? model.Group()[At(v)].Name : SharedColumn<QString>(1, QString());
    // The smaller of the two bounds keeps every level from 1 to k within the labels.
    const int k = std::min(v > 0 ? model.Groups()[At(v)] : 0, UBound(labels));
    // A single level, or none, has no probabilities: they stay as they are.
    if (k >= 2) ProbabilitiesFor(model.ColumnOfCategorical(v), labels, k);
    // Labels, probabilities and fonts are captured by value when the count starts, so a later edit
    // of PR does not reach a table being made. Having the fonts along lets the columns be measured
    // without asking the table widget.
    FromCounts<Categorical::GoodnessOfFit>(
        v,
        [labels, probabilities = PR, fonts = StatsBox->Fonts()](const std::vector<double>& counts) mutable {
            Categorical::GoodnessOfFit fit = Categorical::GoodnessOfFitTable(labels, counts, probabilities);
            fit.Table = ReportColumns::Measured(std::move(fit.Table), fonts);
            return fit;
        },
        [this](Categorical::GoodnessOfFit& fit) { StatsBox->Show(fit.Table, fit.ProbabilityRows, Categorical::ProbabilityColumn); });
}

// Rebuilds PR from equal shares, then lays the typed values over them by label; nothing rescales
// the others to a sum of 1. Say 0.5 was typed for level 2 of a three-level variable. Changing to
// another variable of three levels moves the 0.5 to its second label, and PR becomes 1/3, 0.5,
// 1/3. Changing to one of four levels drops it, and PR is 0.25 throughout. The variable is
// recognised by its column, since its index among the categorical variables can shift when another
// is reclassified.
void CategoricalWindow::ProbabilitiesFor(int column, const SharedColumn<QString>& labels, int k)
{
    if (column != prColumn_) {
        // Another variable: the probabilities typed stand beside its levels by position when
        // it has as many, and are let go otherwise.
        TextIndex typed;
        // Element 0 is a filler, as label numbers start at 1. A value is added only when its label
        // is new, which keeps values(i) the probability of label number i.
        std::vector<double> values{0.0};
        // PR still has the size of the variable shown before, so its upper bound is that
        // variable's number of levels.
        const bool kept = UBound(PR) == k;
        for (int i = 1; kept && i <= k && i <= UBound(prLabels_); ++i)
            if (typedLabels_.Find(prLabels_[At(i)]) > 0 && typed.Insert(labels[At(i)]).second) values.push_back(PR[At(i)]);
        // Replaced only after the loop, which still looks up the previous variable's labels in
        // typedLabels_.
        typedLabels_ = std::move(typed);
        typedValues_ = std::move(values);
        prColumn_ = column;
    }
    PR.assign(At(k) + 1, 1.0 / k);
    PR[0] = 0.0;
    // Only a label typed for is looked up (an identifier's levels are many).
    if (typedLabels_.Size() > 0)
        for (int i = 1; i <= k; ++i)
            if (const int typed = typedLabels_.Find(labels[At(i)]); typed > 0) PR[At(i)] = typedValues_[At(typed)];
    // Remembered for two later uses: StatsBox_CellAction finds the label of an edited row here,
    // and the next change of variable finds which positions had typed values.
    prLabels_ = labels;
}

// Every choice is copied into a plain value before the count starts, so the report is made without
// reading a control.
void CategoricalWindow::ShowProportion()
{
    if (!DataSet) return;
    const int v = ChosenVariable();
    Categorical::ProportionChoice choice;
    // The success level goes by its index, 0 when the popup names none; its label is carried
    // separately for the texts.
    choice.Success = ChosenLevel(v);
    choice.SuccessLabel = PopupText(ShowMenu);
    choice.TestValue = TestField->text();
    choice.Error = ItemOf(SEMenu, Categorical::StandardError::Sample);
    choice.Sides = ItemOf(AlternativeMenu, Categorical::Alternative::NotEqual);
    choice.Alpha = DataSet->ConfidenceAlpha();
    choice.Percentage = DataSet->ConfidencePercentage();
    // The captured label is the one the report was made for, even if the success popup has changed
    // since. Whether the variable is still there is asked when the result arrives, and a notice
    // then takes the report's place.
    FromCounts<QString>(
        v, [choice](const std::vector<double>& counts) { return Categorical::OneProportionReport(counts, choice); },
        [this, label = choice.SuccessLabel](QString& report) {
            // Without a report (no level to count as success) the label names no level either.
            Graphs::SetStaticText(*TestText, report.isEmpty() ? QString() : QStringLiteral("Test P(") + label + QStringLiteral("):"));
            const QString gone = NotCategoricalNow(DataSet, VariableMenu);
            Graphs::SetStaticText(*ZText, gone.isEmpty() ? report : gone);
        });
}

// The old success levels belong to the variable left behind, so the popup is filled anew, where
// Refresh keeps the level chosen.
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

// Stores a typed probability both in PR and by label. The second store is the lasting one:
// ProbabilitiesFor overwrites PR from the typed values, so a number put only in PR would be lost
// at the next display.
void CategoricalWindow::StatsBox_CellAction(int row, int /*column*/, const QString& text)
{
    // Only the level rows' probability cells are editable, so the row is the level.
    if (row < 1 || row > UBound(PR)) return;
    // Text that is not a number counts as a typed 0; it does not bring back the equal share.
    const double p = CellNumbers::TypedNumber(text).value_or(0);
    PR[At(row)] = p;
    // Kept with the level's label, which the next edit of the data may renumber.
    if (row <= UBound(prLabels_)) {
        // A new label takes the next number, so appending its value keeps the two lists in step.
        // If 0.2 is the first probability typed, for level 3, it becomes value 1; typing 0.3 there
        // later overwrites value 1.
        const auto [number, added] = typedLabels_.Insert(prLabels_[At(row)]);
        if (added) typedValues_.push_back(p);
        else typedValues_[At(number)] = p;
    }
    // While AllowPlot is off the value is only kept, and the next display of the table picks it
    // up.
    if (AllowPlot) ShowChiSquare();
}

// Copy follows the selected page: the report's text from Proportion, the table from Chi-Square.
// Other commands return false, as this window does not handle them.
bool CategoricalWindow::OwnMenuAction(Command command)
{
    if (command != Command::EditCopy) return false;
    if (Shown(MethodPanel) == Page::Proportion) Graphs::CopyStaticText(*ZText);
    else StatsBox->Copy();
    return true;
}

void CategoricalWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::EditCopy, true); }

// Options are saved by name, not by item position, so the order of a popup's items can change
// without altering what saved choices mean.
QJsonObject CategoricalWindow::Choices() const
{
    using namespace WindowChoices;
    // The probabilities typed for the variable chosen, each with its level's label. Typed
    // for a variable chosen before, they would be carried over by position only when the
    // table shows again: they are not kept.
    QJsonArray typed;
    // Without a data set v is 0, which leaves the list of probabilities empty.
    const int v = DataSet ? ChosenVariable() : 0;
    // The walk goes over the typed labels, not the present levels, so a probability typed for a
    // level since edited away is saved too.
    if (v > 0 && prColumn_ == DataSet->Model().ColumnOfCategorical(v))
        for (int i = 1; i <= typedLabels_.Size() && i <= UBound(typedValues_); ++i)
            typed.append(QJsonObject{{QStringLiteral("level"), typedLabels_.Texts()[At(i)]},
                                     {QStringLiteral("probability"), typedValues_[At(i)]}});
    return {{QStringLiteral("variable"), Variable(VariableMenu)},
            {QStringLiteral("page"), NameOf(kPageNames, Shown(MethodPanel))},
            {QStringLiteral("probabilities"), typed},
            {QStringLiteral("success"), Level(ShowMenu)},
            {QStringLiteral("testValue"), TestField->text()},
            {QStringLiteral("standardError"),
             NameOf(ChoiceNames::kStandardError, ItemOf(SEMenu, Categorical::StandardError::Sample))},
            {QStringLiteral("alternative"),
             NameOf(ChoiceNames::kProportionAlternative, ItemOf(AlternativeMenu, Categorical::Alternative::NotEqual))}};
}

// The order matters: the variable decides which levels exist, so it is taken first, the success
// popup is filled from it, and only then can the success level be found. The page is taken last,
// when the choices it displays are in place.
QStringList CategoricalWindow::TakeChoices(const QJsonObject& choices)
{
    using namespace ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("variable", VariableMenu);
    const int v = ChosenVariable();
    LevelPopup::Fill(ShowMenu, DataSet->Model(), v, LevelPopup::Levels(DataSet->Model(), v));
    take.Level("success", ShowMenu, QStringLiteral("success"));
    take.Typed("testValue", TestField);
    take.Item("standardError", SEMenu, kStandardError, QStringLiteral("standard error"));
    take.Item("alternative", AlternativeMenu, kProportionAlternative, QStringLiteral("alternative"));
    // The probabilities typed belong to the variable saved: kept by label for it, and let go
    // with it when it is gone.
    const QJsonValue variable = take["variable"];
    // If the saved variable could not be chosen, the popup names something else and the comparison
    // fails, so its probabilities are not laid on another variable.
    if (v > 0 && variable.isObject() && WindowChoices::Variable(VariableMenu) == variable) {
        TextIndex labels;
        std::vector<double> values{0.0};
        for (const QJsonValue& entry : take["probabilities"].toArray()) {
            const std::optional<QString> label = WindowChoices::TextOf(entry.toObject().value(QStringLiteral("level")));
            const QJsonValue p = entry.toObject().value(QStringLiteral("probability"));
            // An entry without a level text or a numeric probability is skipped, and the others
            // are still taken.
            if (!label || !p.isDouble()) continue;
            // A level listed twice keeps its last probability, and the values stay in step with
            // the label numbers.
            const auto [number, added] = labels.Insert(*label);
            if (added) values.push_back(p.toDouble());
            else values[At(number)] = p.toDouble();
        }
        typedLabels_ = std::move(labels);
        typedValues_ = std::move(values);
        // Naming the column here makes ProbabilitiesFor treat the variable as unchanged, so the
        // restored values are matched by label and not carried over by position.
        prColumn_ = DataSet->Model().ColumnOfCategorical(v);
        // Cut back to the filler element until the next chi-square display rebuilds it. Until then
        // StatsBox_CellAction turns away every row, as none is within PR.
        PR.assign(1, 0.0);
        prLabels_ = SharedColumn<QString>();
    }
    take.Page("page", MethodPanel, kPageNames, QStringLiteral("page"));
    return take.Unmet();
}
