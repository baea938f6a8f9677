#include "analyses/ContinuousWindow.h"

#include "analyses/ChoiceNames.h"
#include "analyses/OneSampleTests.h"
#include "analyses/PageControls.h"
#include "analyses/ResidualHandOver.h"
#include "analyses/ResultText.h"
#include "analyses/SignFlipTest.h"
#include "data/DataSource.h"
#include "model/CellNumbers.h"
#include "model/CountedExtraction.h"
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

namespace {

// The method panel's pages, in tab order.
enum class Page { T, Sign, SignedRank, Fisher, None };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::None); }

constexpr auto kPageNames = std::to_array<WindowChoices::Named<Page>>({
    {Page::T, "t"}, {Page::Sign, "sign"}, {Page::SignedRank, "signedRank"}, {Page::Fisher, "fisher"}});

} // namespace

// The four tests of one variable, as their tabs show them; no text without values.
struct ContinuousWindow::Tests {
    bool Analysed = false;
    std::string T, Sign, SignedRank, Fisher, FisherTiming;
    double Mean = 0;
    double StandardDeviation = 0;
};

ContinuousWindow::ContinuousWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Continuous Variable"), QSize(430, 320), QSize(430, 320),
                  Activation::Follows),
      EditsData(data)
{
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
    Place(MethodPanel, {10, 36, 410, 214}, Left | Top | Right | Bottom);
    Place(StaticText6, {207, 258, 93, 20}, Right | Bottom);
    Place(NullField, {312, 258, 108, 20}, Right | Bottom);
    Place(StaticText5, {207, 288, 93, 20}, Right | Bottom);
    Place(AlternativeMenu, {312, 288, 108, 20}, Right | Bottom);
    Place(TimeText, {10, 288, 150, 20}, Left | Bottom);
    working_ = new BesideWork(this);
    ResultPlace::Mark(*MethodPanel);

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
    const double mu0 = CellNumbers::TypedNumber(NullField->text()).value_or(0);
    const Alternative alternative = ItemOf(AlternativeMenu, Alternative::Less);
    const double alpha = DataSet->ConfidenceAlpha();
    const std::string name = PopupText(VariableMenu).toStdString();
    const std::string percentage = DataSet->ConfidencePercentage().toStdString();
    SnapshotWork::Start<Tests>(
        *working_, *DataSet, {v}, {}, QStringLiteral("Testing the centre of %1...").arg(VariableMenu->currentText()),
        [=](const DataModel& data, BesideWork::Run&) {
            Tests tests;
            // Each row stands for its count of observations (1 each without counts).
            const Extraction::CountedColumn column = Extraction::CountedNumerical(data, v, QString());
            const Numerics::CountedValues& x = column.Sample;
            tests.Analysed = Numerics::Total(x) >= 1;
            if (!tests.Analysed) return tests;
            // The pages that list n say on a line of its own which rows were left out for
            // their count of 0.
            const QString zero = Extraction::CountedZeroSentence(column.RowsCountedZero);
            const auto leftOut = [&zero](const std::string& text) {
                if (zero.isEmpty()) return text;
                if (!text.empty() && text.back() == '\n') return text + zero.toStdString() + '\n';
                return text + '\n' + zero.toStdString();
            };
            const SignFlip flip = SignFlipTest(x, mu0, alternative);
            tests.Fisher = leftOut(SignFlipText(flip));
            tests.FisherTiming = SignFlipTiming(flip);
            const TTest t = OneSampleT(x, mu0, alternative, alpha);
            tests.Mean = t.mean;
            tests.StandardDeviation = t.sd;
            tests.T = TTestText(t, name, mu0, alternative, percentage);
            tests.Sign = leftOut(SignTestText(ExactSignTest(x, mu0, alternative)));
            tests.SignedRank = SignedRankText(WilcoxonSignedRank(x, mu0, alternative));
            return tests;
        },
        [this](Tests& tests) { ShowTests(tests); }, [this] { ShowAnalysis(); });
}

void ContinuousWindow::ShowTests(const Tests& tests)
{
    using namespace Inference;
    analysed_ = tests.Analysed;
    if (!analysed_) {
        for (QLabel* result : {ResultsText, SignText, SRText, FisherText}) result->clear();
        return;
    }
    ShowResult(FisherText, tests.Fisher);
    ShowResult(TimeText, tests.FisherTiming);
    SingleMean = tests.Mean;
    ResidualStandardDeviation = tests.StandardDeviation;
    ShowResult(ResultsText, tests.T);
    ShowResult(SignText, tests.Sign);
    ShowResult(SRText, tests.SignedRank);
}

bool ContinuousWindow::OwnMenuAction(Command command)
{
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
