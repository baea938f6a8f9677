/*
 * Runs four tests of the centre of one variable and shows their texts, one per tab. A change of
 * the variable, alternative or hypothesis enters ShowAnalysis, which reads the controls into plain
 * values and hands them to SnapshotWork with a computation that touches no widget. Its result
 * comes back as one Tests value to ShowTests, which fills the labels and keeps the mean and
 * standard deviation for the residuals command. That command relies on analysed_ and on no
 * computation running, so that the residuals match the tests on screen. The choices go out and
 * come back under the same keys.
 */
#include "analyses/ContinuousWindow.h"

#include "analyses/CentreTests.h"
#include "analyses/ChoiceNames.h"
#include "analyses/PageControls.h"
#include "analyses/ResidualHandOver.h"
#include "analyses/ResultText.h"
#include "data/DataSource.h"
#include "model/CellNumbers.h"
#include "plot/ReportCopy.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// The method panel's pages, in tab order.
enum class Page { T, Sign, SignedRank, Fisher, None };

// None is the value for no page; copying then does nothing, though the command still counts as
// handled.
Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::None); }

// Choices writes these names and TakeChoices reads them back, so renaming one breaks choices
// already written. None has no name here.
constexpr auto kPageNames = std::to_array<WindowChoices::Named<Page>>({
    {Page::T, "t"}, {Page::Sign, "sign"}, {Page::SignedRank, "signedRank"}, {Page::Fisher, "fisher"}});

} // namespace

// The four tests of one variable and their tabs' texts; neither without values.
struct ContinuousWindow::Tests {
    std::optional<Inference::CentreTests> Numbers;
    Inference::CentreTexts Texts;
};

ContinuousWindow::ContinuousWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Continuous Variable"), QSize(430, 320), QSize(430, 320),
                  Activation::Follows),
      EditsData(data)
{
    // The tabs are added in the order of Page, T first and Fisher last; a new tab needs its
    // enumerator at the same position.
    MethodPanel = new QTabWidget(this);
    ResultsText = AddResultTab(QStringLiteral("t"));
    SignText = AddResultTab(QStringLiteral("Sign"));
    SRText = AddResultTab(QStringLiteral("Signed-Rank"));
    FisherText = AddResultTab(QStringLiteral("Fisher"));
    MethodPanel->setCurrentIndex(0);
    VariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    StaticText5 = MakeLabel(QStringLiteral("Alternative:"));
    AlternativeMenu = MakePopup({QStringLiteral("Not equal"), QStringLiteral("Greater than"), QStringLiteral("Less than")});
    StaticText6 = MakeLabel(QStringLiteral("Hypothesis:"));
    NullField = new QLineEdit(QStringLiteral("0"), this);
    TimeText = new QLabel(this);
    TimeText->hide();

    Place(StaticText1, {10, 7, 61, 20}, Left | Top);
    Place(VariableMenu, {83, 7, 108, 20}, Left | Top);
    // Held on all four sides, so the panel takes up the window's growth while the controls below
    // keep to the bottom edge. At the starting width of 430 its right edge is at 10 + 410 = 420,
    // in line with the popup below at 312 + 108; its bottom, 36 + 214 = 250, leaves 8 above the
    // hypothesis row at 258.
    Place(MethodPanel, {10, 36, 410, 214}, Left | Top | Right | Bottom);
    Place(StaticText6, {207, 258, 93, 20}, Right | Bottom);
    Place(NullField, {312, 258, 108, 20}, Right | Bottom);
    Place(StaticText5, {207, 288, 93, 20}, Right | Bottom);
    Place(AlternativeMenu, {312, 288, 108, 20}, Right | Bottom);
    Place(TimeText, {10, 288, 150, 20}, Left | Bottom);
    working_ = new BesideWork(this);
    ResultPlace::Mark(*MethodPanel);

    // Connected last, once every control exists: filling the alternatives and setting the
    // hypothesis to 0 above therefore start no computation.
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &ContinuousWindow::ShowAnalysis);
    QObject::connect(AlternativeMenu, &QComboBox::currentIndexChanged, this, &ContinuousWindow::ShowAnalysis);
    QObject::connect(NullField, &QLineEdit::textChanged, this, &ContinuousWindow::ShowAnalysis);
}

QLabel* ContinuousWindow::AddResultTab(const QString& caption)
{
    auto* page = new QWidget;
    QLabel* text = Inference::MakeResultText(page);
    auto* fill = new QVBoxLayout(page);
    fill->addWidget(text);
    AddPage(MethodPanel, page, caption);
    return text;
}

void ContinuousWindow::FillPopups() { DataSet->AddContinuousMenu(VariableMenu); }


void ContinuousWindow::ShowAnalysis()
{
    using namespace Inference;
    if (!AllowPlot || !DataSet) return;
    const int v = PopupPosition(VariableMenu);
    // Text that gives no number counts as 0, so a half-typed hypothesis still yields tests,
    // against 0.
    const double mu0 = CellNumbers::TypedNumber(NullField->text()).value_or(0);
    const Alternative alternative = ItemOf(AlternativeMenu, Alternative::Less);
    const double alpha = DataSet->ConfidenceAlpha();
    // Taken as strings now, because the computation may run beside the window and must not read
    // the controls.
    const std::string name = PopupText(VariableMenu).toStdString();
    const std::string percentage = DataSet->ConfidencePercentage().toStdString();
    // The first function captures copies only and reads the data it is passed, not DataSet. The
    // second puts the result in the window, and the last starts again from the controls as they
    // then stand.
    SnapshotWork::Start<Tests>(
        *working_, *DataSet, {v}, {}, QStringLiteral("Testing the centre of %1...").arg(VariableMenu->currentText()),
        [=](const DataModel& data, BesideWork::Run&) {
            Tests tests;
            tests.Numbers = CentreTestsOf(data, v, mu0, alternative, alpha);
            if (tests.Numbers) tests.Texts = CentreTestsText(*tests.Numbers, name, mu0, alternative, percentage);
            return tests;
        },
        [this](Tests& tests) { ShowTests(tests); }, [this] { ShowAnalysis(); });
}

void ContinuousWindow::ShowTests(const Tests& tests)
{
    using namespace Inference;
    // Set before the early return, so a variable without values also withdraws the residuals of
    // the tests before it.
    analysed_ = tests.Numbers.has_value();
    if (!analysed_) {
        for (QLabel* result : {ResultsText, SignText, SRText, FisherText}) result->clear();
        return;
    }
    ShowResult(FisherText, tests.Texts.Fisher);
    ShowResult(TimeText, tests.Texts.FisherTiming);
    // Left as they were when there are no values; analysed_ keeps the old figures from being used.
    SingleMean = tests.Numbers->T.mean;
    ResidualStandardDeviation = tests.Numbers->T.sd;
    ShowResult(ResultsText, tests.Texts.T);
    ShowResult(SignText, tests.Texts.Sign);
    ShowResult(SRText, tests.Texts.SignedRank);
}

bool ContinuousWindow::OwnMenuAction(Command command)
{
    // Handled even when no dialog opens. The check of analysed_ is made here alone, as the menu
    // item's enabling looks only at the page and at running work.
    if (command == Command::EditResiduals) {
        // The model is one mean: every row with a value, in the slice or not, about it. The
        // residuals belong to the tests showing: none while their successors are computed (a
        // Cancel puts the variable of the tests showing back in its popup).
        if (analysed_ && Shown(MethodPanel) == Page::T && !working_->Running())
            Residuals::OpenDialog(*this, *EditedData(), Residuals::AboutMean(DataSet->Model(), PopupPosition(VariableMenu), SingleMean),
                                  ResidualStandardDeviation);
        return true;
    }
    if (command != Command::EditCopy) return false;
    switch (Shown(MethodPanel)) {
    case Page::T: Graphs::CopyStaticText(*ResultsText); break;
    case Page::Sign: Graphs::CopyStaticText(*SignText); break;
    case Page::SignedRank: Graphs::CopyStaticText(*SRText); break;
    case Page::Fisher: Graphs::CopyStaticText(*FisherText); break;
    case Page::None: break;
    }
    return true;
}

void ContinuousWindow::EnableOwnMenuItems(Enabler& enable)
{
    enable.Enable(Command::EditCopy, true);
    // The residuals are of the tests showing: none while their successors are computed.
    enable.Enable(Command::EditResiduals, Shown(MethodPanel) == Page::T && !working_->Running());
}

QJsonObject ContinuousWindow::Choices() const
{
    using namespace WindowChoices;
    // The hypothesis is kept as typed, not as the number read from it, so the field gets back the
    // same text.
    return {{QStringLiteral("variable"), Variable(VariableMenu)},
            {QStringLiteral("page"), NameOf(kPageNames, Shown(MethodPanel))},
            {QStringLiteral("hypothesis"), NullField->text()},
            {QStringLiteral("alternative"),
             NameOf(ChoiceNames::kAlternative, ItemOf(AlternativeMenu, Inference::Alternative::NotEqual))}};
}

QStringList ContinuousWindow::TakeChoices(const QJsonObject& choices)
{
    using namespace ChoiceNames;
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("variable", VariableMenu);
    take.Page("page", MethodPanel, kPageNames, QStringLiteral("page"));
    take.Typed("hypothesis", NullField);
    take.Item("alternative", AlternativeMenu, kAlternative, QStringLiteral("alternative"));
    return take.Unmet();
}
