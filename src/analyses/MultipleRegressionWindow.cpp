/*
 * Fits a multiple regression of the chosen response on the ticked terms and writes the result to
 * four tabbed pages. A change of response, ticks or data ends in ShowRegression, which cancels the
 * running fit, packs a snapshot into an input and hands it to BesideWork; when the fit lands,
 * ShowFit fills the pages and keeps the fit, its row values and a reference for the next partial F
 * test. FitRows ties term k of the fit to its row of the terms list, and the handlers of the X
 * column depend on it. Typing or clicking there only moves the prediction point: the intervals are
 * computed again from the kept fit, without a refit.
 */
#include "analyses/MultipleRegressionWindow.h"

#include "analyses/ReportNumbers.h"
#include "analyses/NestedTerms.h"
#include "analyses/NotEstimable.h"
#include "analyses/PageControls.h"
#include "analyses/TermChoices.h"
#include "analyses/TermListBox.h"
#include "analyses/TermListPanel.h"
#include "data/DataSource.h"
#include "data/PopupPosition.h"
#include "model/DesignData.h"
#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/StringRoutines.h"
#include "plot/ReportCopy.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <array>
#include <algorithm>
#include <cstdint>
#include <memory>

using Arrays::At;

namespace {

// The output panel's pages, in tab order.
enum class Page { Model, T, Anova, Intervals };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::Intervals); }

// The names the window's choices keep its pages by.
constexpr std::array<WindowChoices::Named<Page>, 4> kMultiplePages{{
    {Page::Model, "model"}, {Page::T, "t"}, {Page::Anova, "anova"}, {Page::Intervals, "intervals"}}};

// The column of the numeric variable v; 0 when none holds it.
int NumericColumn(const DataModel& data, int v)
{
    // The test of v sits in the loop's condition, so a v below 1 gives 0 without being compared
    // with any column.
    for (int c = 1; v >= 1 && c <= UBound(data.Variable()); ++c)
        if (data.NumericOfColumn(c) == v) return c;
    return 0;
}

} // namespace

// Creates the controls, places them, assigns them to pages and connects the signals last, so
// nothing done to the popup or the X box during the set-up reaches the handlers.
MultipleRegressionWindow::MultipleRegressionWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Multiple Regression"), QSize(400, 380), QSize(400, 380), Activation::Follows),
      EditsData(data)
{
    YVariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    OutputPanel = new QTabWidget(this);
    for (const char* caption : {"Model", "t", "ANOVA", "PI"}) AddPage(OutputPanel, new QWidget, QString::fromLatin1(caption));
    ANOVABox = new ReportBox(this);
    // The panel asks for the model through this function each time instead of holding a pointer,
    // and gets null while the window has no data set.
    Terms = new TermListPanel(this, TermListPanel::Constant::Chosen,
                              [this]() -> const DataModel* { return DataSet ? &DataSet->Model() : nullptr; });
    ResultsField = new QPlainTextEdit(this);
    TBox = new TermListBox({QStringLiteral("Variable"), QStringLiteral("Estimate"), QStringLiteral("SE"), QStringLiteral("t"),
                            QStringLiteral("P")},
                           QStringLiteral("34%,22%,22%,60,60"), this);
    XBox = new TermListBox({QStringLiteral("Variable"), QStringLiteral("Estimate"), QStringLiteral("X")},
                           QStringLiteral("50%,25%,25%"), this);
    XBox->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed);
    CIBox = new TermListBox({QStringLiteral("Interval"), QStringLiteral("Estimate"), QStringLiteral("SE"), QStringLiteral("95%")},
                            QStringLiteral("20%,20%,20%,40%"), this);
    RegressionText = new QLabel(this);
    RegressionText->setTextFormat(Qt::PlainText);
    RegressionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RegressionText->setWordWrap(true);
    TypeSSQ = new QCheckBox(QStringLiteral("Full MSE"), this);
    TypeSSQ->setEnabled(false);
    fitting_ = new BesideWork(this);
    ResultPlace::Mark(*OutputPanel);
    connect(fitting_, &BesideWork::Failed, this, [this](const QString& why) { Graphs::SetStaticText(*RegressionText, why); });
    connect(fitting_, &BesideWork::Cancelled, this, &MultipleRegressionWindow::ShowEstimatesAgain);

    Place(YVariableMenu, {91, 7, 108, 20}, Left | Top);
    Place(StaticText1, {14, 7, 65, 20}, Left | Top);
    Place(OutputPanel, {14, 39, 372, 316}, Left | Top | Right | Bottom);
    Place(ANOVABox, {20, 76, 360, 245}, Left | Top | Right | Bottom);
    Place(Terms->Box(), {20, 75, 360, 241}, Left | Top | Right | Bottom);
    Place(ResultsField, {38, 124, 335, 127}, Left | Right | Bottom);
    Place(Terms->AddButton(), {20, 322, 138, 20}, Left | Bottom);
    Place(TBox, {20, 75, 360, 210}, Left | Top | Right | Bottom);
    Place(XBox, {20, 75, 360, 182}, Left | Top | Right | Bottom);
    Place(CIBox, {20, 269, 360, 68}, Left | Right | Bottom);
    Place(RegressionText, {20, 297, 360, 49}, Left | Right | Bottom);
    Place(TypeSSQ, {260, 7, 89, 20}, 0);
    OutputPanel->setCurrentIndex(0);
    // The groups stand in tab order (Model, t, ANOVA, PI). The controls are children of the
    // window, not of the tab pages, so a control added to a page has to be entered in its group
    // here too.
    Regression::KeepPageControls(OutputPanel, {{Terms->Box(), Terms->AddButton()},
                                               {ResultsField, TBox, RegressionText},
                                               {ANOVABox},
                                               {XBox, CIBox}});
    TypeSSQ->hide();

    // While AllowPlot is off, a change of the popup neither rebuilds the list nor refits.
    // Otherwise the list is rebuilt first, because ShowRegression reads its terms and ticks from
    // it.
    QObject::connect(YVariableMenu, &QComboBox::currentIndexChanged, this, [this] {
        if (!AllowPlot) return;
        MakeVariableList();
        ShowRegression();
    });
    QObject::connect(Terms, &TermListPanel::Changed, this, &MultipleRegressionWindow::ShowRegression);
    XBox->OnCellClick([this](int row, int column) { return XBox_CellClick(row, column); });
    QObject::connect(XBox, &ReportBox::CellChanged, this, &MultipleRegressionWindow::XBox_CellTextChange);
}

void MultipleRegressionWindow::FillPopups()
{
    // The popup is filled before the list is built, since MakeVariableList reads the response from
    // the popup's position.
    DataSet->AddContinuousMenu(YVariableMenu);
    MakeVariableList();
}

void MultipleRegressionWindow::MakeVariableList()
{
    // A fit of the list before would show on rows it no longer holds.
    fitting_->Cancel();
    ResultsField->clear();
    Terms->Build(DataSet->Model(), NumericColumn(DataSet->Model(), PopupPosition(YVariableMenu)), DataSet->Revision());
}

void MultipleRegressionWindow::FollowData()
{
    Terms->Follow(DataSet->Model(), NumericColumn(DataSet->Model(), PopupPosition(YVariableMenu)), DataSet->Revision());
}

void MultipleRegressionWindow::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    FollowData();
    // The fit before was of the data before: no partial F test compares with it.
    previous_.reset();
    ShowRegression();
}

// Empties the tables, the summary text and the estimates in the terms list. The kept fit and
// previous_ stay as they are, so residuals can still be handed over and the next fit can still be
// compared.
void MultipleRegressionWindow::ClearPages()
{
    ANOVABox->Show(ReportTable());
    TBox->Show(ReportTable());
    {
        // Without the blocker, emptying the cells could raise CellChanged and run
        // XBox_CellTextChange, which would write into the terms list.
        const QSignalBlocker quiet(XBox);
        XBox->Show(ReportTable());
    }
    CIBox->Show(ReportTable());
    RegressionText->clear();
    Terms->ShowEstimates({});
}

// Builds the model from the ticks, gathers all that the fit reads into one input and starts it.
// The pages are rewritten by the second function given to Start, once the fit has ended.
void MultipleRegressionWindow::ShowRegression()
{
    // Cancelled ahead of the guards, so that an older fit cannot land later even when this call
    // returns early.
    fitting_->Cancel();
    if (!AllowPlot || !DataSet) return;

    const DataModel& data = DataSet->Model();
    // No model comes back when the list no longer matches the data. The list is then brought up to
    // date and tried once more; a second failure empties the pages and forgets the estimates, so
    // that ShowEstimatesAgain has none to put back.
    std::optional<ModelClass> ticked = ModelTerms::FromFactors(data, Terms->TickedTerms());
    if (!ticked) {
        // A column of the list changed its kind, heading or levels since the list was made.
        FollowData();
        ticked = ModelTerms::FromFactors(data, Terms->TickedTerms());
        if (!ticked) {
            ClearPages();
            shownEstimates_.clear();
            return;
        }
    }
    const ModelClass& chosen = *ticked;

    // The step owns everything it reads: the model, and the columns of its terms and response
    // as they are now (a snapshot, the numbers shared), so an edit meanwhile changes nothing
    // it reads. The full model's columns hold the model's.
    Regression::FitInput input;
    input.Model = std::make_shared<const ModelClass>(chosen);
    input.Response = PopupPosition(YVariableMenu);
    // The constant is looked for in row 0 of the terms list; an empty list counts as having none.
    input.Constant = Terms->Terms().Count() > 0 && Terms->Terms().Row(0).Ticked;
    // The full model takes every row, ticked or not. If it cannot be built, input.Full stays null
    // and the fit goes on with the chosen terms alone.
    if (TypeSSQ->isChecked()) {
        std::vector<FactorTerm> every;
        for (int r = 0; r < Terms->Terms().Count(); ++r) every.push_back(Terms->Terms().Term(r));
        if (std::optional<ModelClass> full = ModelTerms::FromFactors(data, every))
            input.Full = std::make_shared<const ModelClass>(std::move(*full));
    }
    input.Columns = ModelTerms::DesignData::Snapshot(input.Full ? *input.Full : chosen, data, input.Response, true);
    input.Counts = data.Count();
    const double terms = chosen.Variables;
    // Computed in double, so that a large product cannot overflow an int. With 10 terms each
    // observation costs 10 * 10 + 30 = 130, so the threshold of 5e6 is reached at 38,462
    // observations.
    const double work = static_cast<double>(data.Observations()) * (terms * terms + 30);
    // The revision is captured at the start; the landing function compares it with the current one
    // to tell whether the data changed during the fit.
    const std::uint64_t revision = DataSet->Revision();
    // The pages keep the fit shown until this one lands: a Cancel leaves them as they were.
    std::shared_ptr<const ModelClass> fitted = input.Model;
    // The input is moved into the step, which is why the model's pointer was copied to fitted
    // beforehand: input.Model cannot be relied on after the move.
    fitting_->Start<Regression::FitOutcome>(
        QStringLiteral("Fitting the regression of %1...").arg(YVariableMenu->currentText()),
        [input = std::move(input)](BesideWork::Run& run) { return Regression::FitTerms(input, run.StopFlag()); },
        [this, revision, fitted = std::move(fitted)](Regression::FitOutcome& outcome) {
            // Fitted to data that have changed since: fitted again to those of now.
            if (DataSet->Revision() != revision) {
                ShowRegression();
                return;
            }
            ClearPages();
            shownEstimates_.clear();
            // Set only now that the fit has landed, and before ShowFit, which reads model.Index to
            // find the list row of each term.
            model = *fitted;
            ANOVABox->Show(Regression::AnovaHeadings());
            ShowFit(outcome);
        },
        work >= BesideFitWork);
}

// Estimates are stored by list row, so they are put back only when the row count still agrees;
// otherwise they could stand beside the wrong terms.
void MultipleRegressionWindow::ShowEstimatesAgain()
{
    // The controls went back to the choices of the fit the pages show, which builds the
    // terms list anew: its estimates are that fit's again.
    if (static_cast<int>(shownEstimates_.size()) == Terms->Terms().Count()) Terms->ShowEstimates(shownEstimates_);
}

// Takes the outcome apart: vectors are moved out of it, so each part has to be read before its
// move. Without a design only the headings already shown remain.
void MultipleRegressionWindow::ShowFit(Regression::FitOutcome& outcome)
{
    if (!outcome.Design) return;
    if (!outcome.Fit) {
        ANOVABox->Show(Regression::EmptyModelAnova(outcome.Y, outcome.Counts.empty() ? nullptr : &outcome.Counts));
        // A model without terms is kept as a reference with sum of squares 0 and rank 0, so a
        // later fit can be compared with it under the conditions of ChangeFrom.
        previous_ = Reference(0.0, 0, outcome);
        return;
    }
    Regression::MultipleFit& fit = *outcome.Fit;
    Fits = std::move(outcome.Fits);
    Residuals = std::move(outcome.Residuals);
    Leverages = std::move(outcome.Leverages);
    Present = std::move(outcome.Present);
    // Index is used from 1, so its element 0 is skipped and FitRows[k - 1] is the list row of term
    // k. With rows 0 and 3 fitted, term 2 has its estimate written to estimates[3].
    FitRows.assign(model.Index.begin() + 1, model.Index.end());
    QStringList labels;
    for (int r : FitRows) labels << Terms->Terms().Row(r).Text;
    // One text per row of the list, not per term: rows outside the model and aliased terms keep an
    // empty text.
    std::vector<QString> estimates(At(Terms->Terms().Count()));
    for (int k = 1; k <= fit.p; ++k)
        if (!fit.Solution.IsAliased(k))
            estimates[At(FitRows[At(k - 1)])] = QString::fromStdString(StringRoutines::EasySigFigs(fit.Solution.Estimate.Element[At(k)]));
    Terms->ShowEstimates(estimates);
    shownEstimates_ = std::move(estimates);
    const Regression::MultipleFigures figures = Regression::FiguresOf(fit);
    TBox->Show(Regression::CoefficientTable(figures, labels));
    ANOVABox->Show(Regression::AnovaTable(fit, figures));

    // Reference moves the cases, responses and counts out of outcome but leaves outcome.Full,
    // which the next line reads. ChangeFrom has to run before previous_ is replaced, or the fit
    // would be compared with itself.
    FitReference now = Reference(fit.SSR, fit.Rank, outcome);
    QString summary = Regression::SummaryText(fit, ChangeFrom(now), outcome.Full);
    if (const QString leftOut = NotEstimableText(fit.Solution, labels); !leftOut.isEmpty())
        summary += (summary.endsWith(u'\n') ? QString() : QStringLiteral("\n")) + leftOut;
    previous_ = std::move(now); // kept for the next fit to compare with: moved, not copied
    Fit = std::move(fit);
    // From here on *Fit is used, as fit has been moved from. ShowTerms comes first because it
    // makes the rows of the X box that UpdateCurrentValues goes through.
    ShowTerms(*Fit);
    UpdateCurrentValues();
    ShowCI();
    Graphs::SetStaticText(*RegressionText, summary);
}

MultipleRegressionWindow::FitReference MultipleRegressionWindow::Reference(double SSR, int rank,
                                                                          Regression::FitOutcome& outcome) const
{
    FitReference reference;
    // The factors of each product are sorted so that the same product composed in another order
    // compares equal. The ticks are read as the list stands now, which relies on a change of ticks
    // having started a new fit.
    for (const ModelTermRow& row : Terms->Terms().Rows())
        if (row.Ticked) reference.Terms.push_back(ModelTerms::Sorted(row.Factors));
    reference.Response = PopupPosition(YVariableMenu);
    reference.Cases = std::move(outcome.Cases);
    reference.Y = std::move(outcome.Y);
    reference.Counts = std::move(outcome.Counts);
    reference.Constant = Terms->Terms().Count() > 0 && Terms->Terms().Row(0).Ticked;
    reference.Rank = rank;
    reference.SSR = SSR;
    return reference;
}

std::optional<Regression::PartialChange> MultipleRegressionWindow::ChangeFrom(const FitReference& now) const
{
    // Only a fit nested in this one, on the same cases and response, tests the terms added.
    if (!previous_) return std::nullopt;
    const FitReference& before = *previous_;
    // The responses are compared exactly: one edited value is enough to drop the test. For an
    // earlier fit with SSR 40 and rank 2 and this one with SSR 52 and rank 3, the change is 12 on
    // 1 term.
    if (before.Response != now.Response || before.Constant != now.Constant || before.Cases != now.Cases ||
        before.Y != now.Y || before.Counts != now.Counts || !ProperSubset(before.Terms, now.Terms))
        return std::nullopt;
    // The terms added count as those estimated, as R's anova counts a term with NA.
    return Regression::PartialChange{now.SSR - before.SSR, now.Rank - before.Rank};
}

void MultipleRegressionWindow::ShowTerms(const Regression::MultipleFit& fit)
{
    // Filling the table must not look like typing: the handler would store the rounded texts back
    // as the terms' values.
    const QSignalBlocker quiet(XBox);
    ReportTable table;
    for (int k = 1; k <= fit.p; ++k) {
        const ModelTermRow& row = Terms->Terms().Row(FitRows[At(k - 1)]);
        const int r = table.AddRow(row.Text);
        if (!fit.Solution.IsAliased(k)) table.Cell(r, 1, Reports::Sig(fit.Solution.Estimate.Element[At(k)]));
        // A value the user typed shows as typed ("150", not "150.0"), through every refit and
        // a session's reopening.
        table.Cell(r, 2, row.Typed && row.Kind == TermKind::Variable ? row.Value : Reports::Sig(row.Number));
    }
    XBox->Show(table);
    // Editability is set after Show, when the rows exist. The constant and the indicators cannot
    // be typed over; an indicator is changed by a click instead, in XBox_CellClick.
    for (int k = 0; k < XBox->rowCount(); ++k) {
        const ModelTermRow& row = Terms->Terms().Row(FitRows[At(k)]);
        const bool fixed = row.Kind == TermKind::Constant || row.Kind == TermKind::Indicator;
        XBox->SetCellEditable(k, 2, !fixed);
    }
}

void MultipleRegressionWindow::SetXCell(int row, double value)
{
    // Blocked because XBox_CellTextChange itself leads here through UpdateCurrentValues; an
    // unblocked write would call it again.
    const QSignalBlocker quiet(XBox);
    XBox->SetCellText(row, 2, Reports::Sig(value));
}

void MultipleRegressionWindow::UpdateCurrentValues()
{
    for (int k = 0; k < XBox->rowCount() && k < static_cast<int>(FitRows.size()); ++k) {
        const ModelTermRow& row = Terms->Terms().Row(FitRows[At(k)]);
        // Only composed terms are rewritten, as their values follow from other rows. Cells of
        // plain variables are left alone, so a typed text keeps its form.
        if (row.Kind == TermKind::Composed) SetXCell(k, row.Number);
    }
}

void MultipleRegressionWindow::ShowCI()
{
    // The point must hold one value for each of the fit's p terms, so nothing is shown unless
    // FitRows matches the fit.
    if (!Fit || !DataSet || static_cast<int>(FitRows.size()) != Fit->p) return;
    // The leading 0.0 only fills index 0, as terms count from 1: fitted rows with the numbers 1
    // and 150 give x = {0, 1, 150}.
    std::vector<double> x{0.0};
    for (int r : FitRows) x.push_back(r < Terms->Terms().Count() ? Terms->Terms().Row(r).Number : 0.0);
    CIBox->Show(Regression::IntervalTable(*Fit, x, DataSet->ConfidenceAlpha()));
    // Replaces the 95% heading set in the constructor with the data set's own level, the one whose
    // alpha the intervals were computed at.
    CIBox->SetHeading(3, DataSet->ConfidencePercentage());
}

bool MultipleRegressionWindow::XBox_CellClick(int row, int column)
{
    if (column != 2 || row < 0 || row >= XBox->rowCount() || row >= static_cast<int>(FitRows.size())) return false;
    const int r = FitRows[At(row)];
    // A row that the panel does not toggle returns false, which leaves the click to the box, so
    // that a variable's cell can still be selected and edited.
    if (!Terms->ToggleIndicator(r)) return false;
    SetXCell(row, Terms->Terms().Row(r).Number);
    UpdateCurrentValues();
    ShowCI();
    return true; // taken: the row is neither selected nor edited
}

void MultipleRegressionWindow::XBox_CellTextChange(int row, int column)
{
    if (column != 2 || row < 0 || row >= static_cast<int>(FitRows.size())) return;
    // The edited cell is not written back, so the user's text stands while the composed terms and
    // the intervals follow its value.
    Terms->SetValue(FitRows[At(row)], XBox->CellText(row, column));
    UpdateCurrentValues();
    ShowCI();
}

ResidualSeries MultipleRegressionWindow::ResidualRows() const
{
    ResidualSeries series;
    series.Leverage = Leverages; // a model with leverages, fitted yet or not
    if (!Fit) return series;
    series.Present = Present;
    series.Fits = Fits;
    series.Residuals = Residuals;
    series.ResidualStandardDeviation = Fit->Solution.ResidualError;
    return series;
}

void MultipleRegressionWindow::CopyPage() const
{
    QString text;
    switch (Shown(OutputPanel)) {
    case Page::Model:
        text = Graphs::ListBoxString(*Terms->Box());
        break;
    case Page::T:
        text = Graphs::ListBoxString(*TBox) + Graphs::StaticText(*RegressionText);
        break;
    case Page::Anova:
        text = Graphs::ListBoxString(*ANOVABox);
        break;
    case Page::Intervals:
        text = Graphs::ListBoxString(*XBox) + Graphs::ListBoxString(*CIBox);
        break;
    }
    QGuiApplication::clipboard()->setText(text);
}

bool MultipleRegressionWindow::OwnMenuAction(Command command)
{
    if (command == Command::EditResiduals) {
        // The last complete fit, without refitting; before any fit the dialog writes nothing.
        const ResidualSeries series = ResidualRows();
        // The name before :: is looked up among namespaces and types only, so the member vector
        // Residuals does not hide the one meant here.
        Residuals::OpenDialog(*this, *EditedData(), series, series.ResidualStandardDeviation);
        return true;
    }
    // False tells the caller that the command was not handled here.
    if (command != Command::EditCopy) return false;
    CopyPage();
    return true;
}

void MultipleRegressionWindow::EnableOwnMenuItems(Enabler& enable)
{
    enable.Enable(Command::EditCopy, true);
    enable.Enable(Command::EditResiduals, true);
}

void MultipleRegressionWindow::ColumnsMoved(const ColumnMove& move)
{
    ChildWindow::ColumnsMoved(move);
    if (Terms) Terms->MoveColumns(move);
}

QJsonObject MultipleRegressionWindow::Choices() const
{
    if (!DataSet) return {};
    const DataModel& data = DataSet->Model();
    return {{QStringLiteral("response"), WindowChoices::Variable(YVariableMenu)},
            {QStringLiteral("terms"), TermChoices::Of(Terms->Terms(), data)},
            {QStringLiteral("page"), WindowChoices::NameOf(kMultiplePages, Shown(OutputPanel))}};
}

// The order matters: the response is taken first, then the list is built for it, and only then are
// the saved terms put into that list. No fit is started here; what could not be taken is returned
// to the caller.
QStringList MultipleRegressionWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    const DataModel& data = DataSet->Model();
    WindowChoices::Taker take(choices, windowTitle(), data, AllowPlot);
    take.Variable("response", YVariableMenu, QStringLiteral("response"));
    MakeVariableList();
    take.Add(TermChoices::Take(*Terms, data, NumericColumn(data, PopupPosition(YVariableMenu)), take["terms"],
                               take.Title()));
    take.Page("page", OutputPanel, kMultiplePages, QStringLiteral("page"));
    // The partial F test compares with a fit of these choices, not with one before them.
    previous_.reset();
    return take.Unmet();
}
