/*
 * Fits one continuous variable on another and keeps the latest fit for prediction, residuals and
 * copying. A popup change or refresh leads to SingleRegression, which copies the choices out of
 * the controls and starts the work; the work returns a Fitted, and ShowFit writes it to the pages.
 * ShowFit also stores pid, rid and Solution, the state that ShowPrediction and Residuals read
 * later without refitting. The popups can already name a newer pair than that state, so
 * ShowPrediction compares the two before using the fit.
 */
#include "analyses/RegressionWindow.h"

#include "analyses/PageControls.h"
#include "analyses/PolynomialReport.h"
#include "model/CellNumbers.h"
#include "data/DataSource.h"
#include "model/CountedExtraction.h"
#include "model/Extraction.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "plot/ReportCopy.h"
#include "windowkit/Popups.h"
#include "windowkit/ReportBox.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/SnapshotWork.h"

#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <array>

using Arrays::At;

namespace {

// The method panel's pages, in tab order.
enum class Page { Fit, Predict, Anova };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::Anova); }

// The names the window's choices keep its pages and fits by.
constexpr std::array<WindowChoices::Named<Page>, 3> kRegressionPages{
    {{Page::Fit, "fit"}, {Page::Predict, "predict"}, {Page::Anova, "anova"}}};
using Regression::PolynomialKind;
// Choices writes these names and TakeChoices looks them up again, so after renaming one, choices
// kept under the former name find no match.
constexpr std::array<WindowChoices::Named<PolynomialKind>, 5> kRegressionFits{{{PolynomialKind::Linear, "linear"},
                                                                               {PolynomialKind::Quadratic, "quadratic"},
                                                                               {PolynomialKind::Cubic, "cubic"},
                                                                               {PolynomialKind::Quartic, "quartic"},
                                                                               {PolynomialKind::Origin, "origin"}}};

} // namespace

// Carries a result from the fitting work to ShowFit, together with the indices and names it was
// made from, so that the page describes this pair even if the popups have moved on. A
// default-constructed one, with indices 0, empty names and no Solution, stands for "no fit".
struct RegressionWindow::Fitted {
    int Predictor = 0;
    int Response = 0;
    QString PredictorName;
    QString ResponseName;
    std::optional<RegressionSolution> Solution;
    Regression::PolynomialReport Report;
};

RegressionWindow::RegressionWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Regression"), QSize(430, 340), QSize(430, 340), Activation::Follows),
      EditsData(data)
{
    MethodPanel = new QTabWidget(this);
    for (const char* caption : {"Fit", "Predict", "ANOVA"}) AddPage(MethodPanel, new QWidget, QString::fromLatin1(caption));
    ANOVABox = new ReportBox(this);
    RSText = new QLabel(QStringLiteral("R-squared:"), this);
    PredictText = new QLabel(this);
    PredictText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PredictField = new QLineEdit(this);
    FitBox = new ReportBox(this);
    SText = new QLabel(QStringLiteral("s:"), this);
    PredictionField = new QPlainTextEdit(this);
    FitText = new QLabel(QStringLiteral("Label:"), this);
    ResponseMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    PredictorMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Predictor:"));
    StaticText3 = MakeLabel(QStringLiteral("Fit:"));
    FitMenu = MakePopup({QStringLiteral("Linear"), QStringLiteral("Quadratic"), QStringLiteral("Cubic"),
                         QStringLiteral("Quartic"), QStringLiteral("Linear (0,0)")});
    // Variable names and the equation end up in these labels; plain text keeps a name such as
    // "<b>" from being read as markup.
    for (QLabel* text : {RSText, PredictText, SText, FitText}) text->setTextFormat(Qt::PlainText);

    // The controls are children of the window, not of the empty tab pages, so they are placed in
    // window coordinates over the panel. Controls of different pages share the same area: FitBox
    // and PredictionField both start at (20, 135).
    Place(MethodPanel, {13, 63, 404, 265}, Left | Top | Right | Bottom);
    Place(ANOVABox, {20, 101, 388, 180}, Left | Top | Right | Bottom);
    Place(RSText, {20, 294, 212, 20}, Left | Bottom);
    Place(PredictText, {33, 103, 276, 20}, Left | Top | Right);
    Place(PredictField, {321, 102, 80, 22}, Top | Right);
    Place(FitBox, {20, 135, 389, 146}, Left | Top | Right | Bottom);
    Place(SText, {20, 293, 235, 20}, Left | Bottom);
    Place(PredictionField, {20, 135, 390, 133}, Left | Top | Right | Bottom);
    Place(FitText, {20, 103, 388, 20}, Left | Top | Right);
    Place(ResponseMenu, {86, 7, 108, 20}, Left | Top);
    Place(StaticText1, {4, 7, 70, 20}, Left | Top);
    Place(PredictorMenu, {86, 34, 108, 20}, Left | Top);
    Place(StaticText2, {4, 34, 70, 20}, Left | Top);
    Place(StaticText3, {211, 7, 79, 20}, Top | Right);
    Place(FitMenu, {300, 7, 108, 20}, Top | Right);

    MethodPanel->setCurrentIndex(0);
    // The groups follow the order in which the tabs were added: Fit, Predict, ANOVA. A new page
    // needs its group at the same position.
    Regression::KeepPageControls(MethodPanel, {{FitBox, SText, FitText},
                                               {PredictText, PredictField, PredictionField},
                                               {ANOVABox, RSText}});
    working_ = new BesideWork(this);
    ResultPlace::Mark(*MethodPanel);

    // Connected last, so that filling FitMenu above starts no fit, and because SingleRegression
    // uses working_, which has to exist by then.
    QObject::connect(ResponseMenu, &QComboBox::currentIndexChanged, this, &RegressionWindow::SingleRegression);
    QObject::connect(PredictorMenu, &QComboBox::currentIndexChanged, this, &RegressionWindow::SingleRegression);
    QObject::connect(FitMenu, &QComboBox::currentIndexChanged, this, &RegressionWindow::SingleRegression);
    QObject::connect(PredictField, &QLineEdit::textChanged, this, &RegressionWindow::ShowPrediction);
}

void RegressionWindow::FillPopups()
{
    DataSet->AddContinuousMenu(ResponseMenu);
    DataSet->AddContinuousMenu(PredictorMenu);
    // Chosen after both popups are filled, since an index can only be selected among items that
    // are there.
    PredictorMenu->setCurrentIndex(Graphs::NextItem(*ResponseMenu));
}


void RegressionWindow::SingleRegression()
{
    // While AllowPlot is false or there is no data, a popup signal ends here and the pages stay as
    // they are.
    if (!AllowPlot || !DataSet) return;
    // A combo box without a selection has index -1. The running work is cancelled before the empty
    // result is shown, so that an earlier pair's fit does not arrive afterwards and fill the pages
    // again.
    if (PredictorMenu->currentIndex() < 0 || ResponseMenu->currentIndex() < 0) {
        working_->Cancel();
        Fitted none;
        ShowFit(none);
        return;
    }
    const QString response = PopupText(ResponseMenu);
    const QString predictor = PopupText(PredictorMenu);
    if (predictor != OldPredictor) {
        // A value typed for another predictor means nothing for this one. A refill of the
        // popups after an edit of the data chooses the same predictor again, and keeps it.
        if (!OldPredictor.isEmpty()) {
            // Clearing the field would otherwise signal ShowPrediction, which would blank the
            // prediction at once because the popups already name another pair. Blocked, the old
            // text stays with the other pages until ShowFit replaces them all.
            const QSignalBlocker quiet(PredictField);
            PredictField->clear();
        }
        OldPredictor = predictor;
    }

    // Everything the work needs is read from the controls here and captured by value, since the
    // fit may run beside the window while the user changes them.
    const int r = PopupPosition(ResponseMenu);
    const int p = PopupPosition(PredictorMenu);
    const PolynomialKind kind = Regression::PolynomialKindOf(FitMenu->currentIndex());
    const double alpha = DataSet->ConfidenceAlpha();
    // The first function does the fitting and touches no control; the second shows its result in
    // the window; the last starts SingleRegression over, which reads the popups afresh.
    SnapshotWork::Start<Fitted>(
        *working_, *DataSet, {p, r}, {}, QStringLiteral("Fitting the regression of %1...").arg(response),
        [=](const DataModel& data, BesideWork::Run&) {
            Fitted fitted;
            fitted.Predictor = p;
            fitted.Response = r;
            fitted.PredictorName = predictor;
            fitted.ResponseName = response;
            // The predictor goes first and so becomes X; exchanging p and r would regress the
            // predictor on the response.
            const Extraction::Pairs pairs = Extraction::NumericalBi(data, p, r, 0, 0, QString(), QString());
            if (!data.Counted()) {
                fitted.Solution = Regression::FitPolynomial(kind, pairs.X, pairs.Y);
                // Without a solution the report stays empty, which is harmless because ShowFit
                // returns before reading it.
                if (fitted.Solution)
                    fitted.Report = Regression::ReportPolynomial(*fitted.Solution, pairs.Y, response, predictor, alpha);
                return fitted;
            }
            // Each pair stands for its row's count of observations; rows counted 0 for none.
            const Numerics::CountedPairs counted = Extraction::WithCounts(data, pairs).Pairs;
            // Fit and report both take the counts, and the report takes counted.Y rather than
            // pairs.Y, so that values and counts stay aligned by index.
            fitted.Solution = Regression::FitPolynomial(kind, counted.X, counted.Y, &counted.Counts);
            if (fitted.Solution)
                fitted.Report = Regression::ReportPolynomial(*fitted.Solution, counted.Y, response, predictor, alpha,
                                                             &counted.Counts);
            return fitted;
        },
        [this](Fitted& fitted) { ShowFit(fitted); }, [this] { SingleRegression(); });
}

void RegressionWindow::ShowFit(Fitted& fitted)
{
    // Everything the page shows is of the fit shown: a fit started and cancelled leaves it.
    pid = fitted.Predictor;
    rid = fitted.Response;
    // The names are empty only in the "no fit" result made for a missing selection; the label then
    // keeps its last text. A pair that was tried but could not be fitted is still named.
    if (!fitted.ResponseName.isEmpty())
        Graphs::SetStaticText(*PredictText, QStringLiteral("Predict ") + fitted.ResponseName + QStringLiteral(" for ") +
                                                fitted.PredictorName + u':');
    // The solution is moved into the member, so from here on the member is the one to test and
    // read, not fitted.Solution.
    Solution = std::move(fitted.Solution);
    if (!Solution) {
        // No fit from these pairs: nothing predicted from, or handed over of, an earlier one.
        FitBox->Show(ReportTable());
        ANOVABox->Show(ReportTable());
        FitText->clear();
        SText->clear();
        RSText->clear();
        PredictionField->clear();
        return;
    }
    const Regression::PolynomialReport& report = fitted.Report;
    FitBox->Show(report.Coefficients);
    Graphs::SetStaticText(*FitText, report.Equation);
    SText->setText(report.ResidualError);
    // Rewrites the prediction because the typed value may have outlived the previous fit. It reads
    // pid, rid and Solution, so it has to come after they are set.
    ShowPrediction();
    ANOVABox->Show(report.Anova);
    RSText->setText(report.RSquared);
}

void RegressionWindow::ShowPrediction()
{
    const QString typed = PredictField->text();
    // The fit showing predicts only for the pair it is of: a pair chosen since is still fitted.
    const bool ofThePair = pid == PopupPosition(PredictorMenu) && rid == PopupPosition(ResponseMenu);
    if (typed.isEmpty() || !Solution || !DataSet || !ofThePair) {
        PredictionField->clear();
        return;
    }
    // When TypedNumber returns no value, the prediction is made at x = 0.
    const double x = CellNumbers::TypedNumber(typed).value_or(0);
    PredictionField->setPlainText(Regression::PredictionText(*Solution, x, PopupText(ResponseMenu),
                                                             DataSet->ConfidenceAlpha(),
                                                             DataSet->ConfidencePercentage()));
}

// Applies the stored fit to the data as it is now, without refitting. A row needs only its two
// values; the slice is not consulted.
ResidualSeries RegressionWindow::Residuals() const
{
    ResidualSeries series;
    if (!DataSet || !Solution) return series;
    const DataModel& data = DataSet->Model();
    const int n = data.Observations();
    // Index 0 is unused, so 3 observations take 4 elements, and rows that are skipped below keep
    // false and zeros.
    series.Present.assign(At(n + 1), false);
    series.Fits.assign(At(n + 1), 0.0);
    series.Residuals.assign(At(n + 1), 0.0);
    series.ResidualStandardDeviation = Solution->ResidualError;
    // pid and rid date from the fit while the data is read now, so both are checked against the
    // present bounds. If either is out of range, the series goes back with no row present.
    const auto has = [&](int v) { return v >= 1 && v <= UBound(data.Present()) && v <= UBound(data.Continuous()); };
    if (!has(pid) || !has(rid)) return series;
    for (int r = 1; r <= n; ++r) {
        if (!data.Present()[At(pid)][At(r)] || !data.Present()[At(rid)][At(r)]) continue;
        // With a predictor value that gives a fit of 14 and an observed response of 15, the row
        // gets the fit 14 and the residual 1.
        const double fit = Numerics::Predicted(data.Continuous()[At(pid)][At(r)], *Solution);
        series.Present[At(r)] = true;
        series.Fits[At(r)] = fit;
        series.Residuals[At(r)] = data.Continuous()[At(rid)][At(r)] - fit;
    }
    return series;
}

void RegressionWindow::CopyPage() const
{
    QString text;
    switch (Shown(MethodPanel)) {
    case Page::Fit:
        // The equation label is set through Graphs::SetStaticText, which may show only the
        // beginning of a long text, so it is read back through Graphs::StaticText to copy it
        // whole.
        text = Graphs::StaticText(*FitText) + u'\n' + Graphs::ListBoxString(*FitBox) + SText->text() + u'\n';
        break;
    case Page::Predict:
        text = Graphs::StaticText(*PredictText) + u' ' + PredictField->text() + u'\n' + PredictionField->toPlainText();
        break;
    case Page::Anova:
        // The R-squared line under the table is a result as much as the table's rows.
        text = Graphs::ListBoxString(*ANOVABox) + RSText->text() + u'\n';
        break;
    }
    QGuiApplication::clipboard()->setText(text);
}

// Both popups are filled from the same list, so an index means the same variable in either. Each
// change signals SingleRegression: with response 0 and predictor 2, the first call sees 0 and 0,
// the second the swapped pair. The predictor changes in the first step, which also clears the
// typed value.
void RegressionWindow::SwapAxes()
{
    const int predictor = PredictorMenu->currentIndex();
    PredictorMenu->setCurrentIndex(ResponseMenu->currentIndex());
    ResponseMenu->setCurrentIndex(predictor);
}

// Returns true when the command is dealt with here, even if nothing was opened, and false to leave
// it to the caller.
bool RegressionWindow::OwnMenuAction(Command command)
{
    if (command == Command::EditResiduals) {
        // The fit showing, without refitting; before any fit the dialog writes nothing. While
        // its successor is fitted there is none to hand over.
        if (working_->Running()) return true;
        const ResidualSeries series = Residuals();
        // OpenDialog takes the HandOver base by value, which drops the standard deviation, so that
        // is passed separately. Before "::" the name Residuals means the namespace, not the member
        // function.
        Residuals::OpenDialog(*this, *EditedData(), series, series.ResidualStandardDeviation);
        return true;
    }
    if (command == Command::EditCopy) {
        CopyPage();
        return true;
    }
    if (command == Command::EditSwapAxes) {
        SwapAxes();
        return true;
    }
    return false;
}

// Uses the same test of working_ as OwnMenuAction, so the two should change together.
void RegressionWindow::EnableOwnMenuItems(Enabler& enable)
{
    enable.Enable(Command::EditCopy, true);
    // The residuals are of the fit showing: none while its successor is fitted.
    enable.Enable(Command::EditResiduals, !working_->Running());
    enable.Enable(Command::EditSwapAxes, true);
}

QJsonObject RegressionWindow::Choices() const
{
    if (!DataSet) return {};
    // The keys have to match those TakeChoices asks for. The value to predict at is kept as the
    // typed text, not as a number, so it returns exactly as entered.
    return {{QStringLiteral("response"), WindowChoices::Variable(ResponseMenu)},
            {QStringLiteral("predictor"), WindowChoices::Variable(PredictorMenu)},
            {QStringLiteral("fit"), WindowChoices::NameOf(kRegressionFits, ItemOf(FitMenu, PolynomialKind::Linear))},
            {QStringLiteral("page"), WindowChoices::NameOf(kRegressionPages, Shown(MethodPanel))},
            {QStringLiteral("predictAt"), PredictField->text()}};
}

// Without data nothing is applied and the list returned is empty.
QStringList RegressionWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("response", ResponseMenu, QStringLiteral("response"));
    // The predictor is settled before the typed value, which is accepted only if this succeeded
    // and is then tied to the name the popup shows.
    const bool predictorTaken = take.Variable("predictor", PredictorMenu, QStringLiteral("predictor"));
    take.Item("fit", FitMenu, kRegressionFits, QStringLiteral("fit"));
    take.Page("page", MethodPanel, kRegressionPages, QStringLiteral("page"));
    // A value typed for a predictor that is gone means nothing for the one shown instead.
    if (take["predictAt"].isString() && predictorTaken) {
        take.Typed("predictAt", PredictField);
        // The value belongs to the predictor shown: the next fit keeps it.
        OldPredictor = PopupText(PredictorMenu);
    }
    return take.Unmet();
}
