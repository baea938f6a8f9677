/*
 * Runs the logistic regression window: the user picks a response, a success level and terms, and
 * five pages show the model, the tests, the intervals and a plot. ShowRegression is the centre. It
 * cancels a running fit, clears the pages, takes a snapshot of the data and hands a step to
 * fitting_, whose result comes back to ShowFit. Changing an X value afterwards redraws only the
 * intervals and the plot. termRows_ and plotVariable_ link term numbers, list rows and popup
 * items, and have to be filled before anything that looks terms up.
 */
#include "analyses/LogisticWindow.h"


#include "analyses/CategoricalChoice.h"
#include "analyses/LogisticIntervals.h"
#include "analyses/TermChoices.h"
#include "analyses/TermListBox.h"
#include "analyses/TermListPanel.h"
#include "data/DataSource.h"
#include "document/ColumnMove.h"
#include "model/DesignData.h"
#include "model/Extraction.h"
#include "model/GroupCounts.h"
#include "model/ModelFactors.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Matrix.h"
#include "numerics/NormalDistribution.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/LevelPopup.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/Popups.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ReportTable.h"
#include "windowkit/ChoiceTaker.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

using Arrays::At;

namespace {

// A list box with a heading row, as every list of this window has, never scrolled sideways.
TermListBox* HeadedList(QWidget* parent, const QStringList& headings, const QString& widths)
{
    auto* box = new TermListBox(headings, widths, parent);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

void AlignNumbers(ReportBox* box)
{
    // Column 0 holds names and keeps its own alignment.
    for (int r = 0; r < box->rowCount(); ++r)
        for (int c = 1; c < box->columnCount(); ++c)
            box->SetCellAlignment(r, c, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

// Creates every control once, places them, and connects the signals last, so that no handler runs
// while the controls are still being made.
LogisticWindow::LogisticWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Logistic Regression"), QSize(400, 360), QSize(400, 360), Activation::Follows)
{
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    YVariableMenu = MakePopup();
    ShowText = MakeLabel(QStringLiteral("Success:"));
    ShowMenu = MakePopup();
    TabPanel1 = new QTabWidget(this);
    // The order of the tabs has to match the Page values, because ShowPageControls compares them
    // with the panel's current index.
    for (const char* tab : {"Model", "Wald", "Likelihood", "CI", "Plot"})
        TabPanel1->addTab(new QWidget, QString::fromLatin1(tab));
    // The page controls are the window's own, placed over the panel by window coordinates.
    terms_ = new TermListPanel(this, TermListPanel::Constant::Always,
                               [this]() -> const DataModel* { return DataSet ? &DataSet->Model() : nullptr; });
    terms_->Box()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WaldBox = HeadedList(this,
                         {QStringLiteral("Variable"), QStringLiteral("Estimate"), QStringLiteral("SE"),
                          QStringLiteral("Wald"), QStringLiteral("P")},
                         QStringLiteral("33%,16%,16%,60,60"));
    ResultsField = new QPlainTextEdit(this);
    ResultsField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ResultsField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    XBox = HeadedList(this, {QStringLiteral("Variable"), QStringLiteral("Estimate"), QStringLiteral("X")},
                      QStringLiteral("49%,24%,24%"));
    // Editing is switched on for the whole box here; ShowFit then decides cell by cell which X
    // values may be typed over.
    XBox->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed);
    XBox->setSelectionBehavior(QAbstractItemView::SelectItems);
    XBox->setToolTip(QStringLiteral("Click on the cells in the X column to change predictor values"));
    CIBox = HeadedList(this,
                       {QStringLiteral("Value"), QStringLiteral("Estimate"), QStringLiteral("SE"),
                        QStringLiteral("95% CI")},
                       QStringLiteral("19%,19%,19%,39%"));
    LogisticCanvas = new PlotCanvas(this);
    LogisticCanvas->BindParent(this);
    Plot = LogisticCanvas->Plot();
    XVariableText = MakeLabel(QStringLiteral("Predictor:"));
    XVariableMenu = MakePopup();
    fitting_ = new BesideWork(this);
    ResultPlace::Mark(*TabPanel1);
    // A failed step leaves its reason on the Likelihood page, which ClearPages emptied when the
    // fit began.
    connect(fitting_, &BesideWork::Failed, this, [this](const QString& why) { ResultsField->setPlainText(why); });
    connect(fitting_, &BesideWork::Cancelled, this, &LogisticWindow::ShowFitAgain);

    Place(StaticText1, {14, 7, 65, 20}, Left | Top);
    Place(YVariableMenu, {91, 7, 108, 20}, Left | Top);
    Place(ShowText, {199, 7, 65, 20}, Right | Top);
    Place(ShowMenu, {278, 7, 108, 20}, Right | Top);
    Place(TabPanel1, {14, 39, 372, 310}, Left | Top | Right | Bottom);
    Place(terms_->Box(), {20, 75, 360, 225}, Left | Top | Right | Bottom);
    Place(terms_->AddButton(), {33, 312, 138, 20}, Left | Bottom);
    Place(WaldBox, {20, 75, 360, 233}, Left | Top | Right | Bottom);
    Place(ResultsField, {20, 75, 360, 225}, Left | Top | Right | Bottom);
    Place(XBox, {20, 75, 360, 176}, Left | Top | Right | Bottom);
    Place(CIBox, {20, 263, 360, 68}, Left | Right | Bottom);
    Place(LogisticCanvas, {20, 75, 360, 235}, Left | Top | Right | Bottom);
    Place(XVariableText, {20, 320, 65, 20}, Left | Bottom);
    Place(XVariableMenu, {91, 320, 108, 20}, Left | Bottom);
    // The pages' controls lie over one another at the same place, so the first page has to be
    // sorted out before the window is shown.
    ShowPageControls();

    QObject::connect(YVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticWindow::YVariableMenu_Change);
    QObject::connect(ShowMenu, &QComboBox::currentIndexChanged, this, &LogisticWindow::ShowRegression);
    // Connected ahead of ShowPlot, and slots run in the order they were connected: the chosen
    // predictor is remembered before the plot is drawn.
    connect(XVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticWindow::KeepPlotTerm);
    QObject::connect(XVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticWindow::ShowPlot);
    QObject::connect(TabPanel1, &QTabWidget::currentChanged, this, &LogisticWindow::ShowPageControls);
    QObject::connect(terms_, &TermListPanel::Changed, this, &LogisticWindow::ShowRegression);
    QObject::connect(XBox, &ReportBox::CellChanged, this, &LogisticWindow::XBox_CellTextChange);
    QObject::connect(XBox, &QAbstractItemView::clicked, this,
                       [this](const QModelIndex& cell) { XBox_CellClick(cell.row(), cell.column()); });
}

LogisticWindow::~LogisticWindow() = default;

// Shows the controls of the current page and hides the rest. It has to be called again whenever
// plotChoices_ changes, not just on a change of tab.
void LogisticWindow::ShowPageControls()
{
    const int page = TabPanel1->currentIndex();
    terms_->Box()->setVisible(page == ModelPage);
    terms_->AddButton()->setVisible(page == ModelPage);
    WaldBox->setVisible(page == WaldPage);
    ResultsField->setVisible(page == LikelihoodPage);
    XBox->setVisible(page == CIPage);
    CIBox->setVisible(page == CIPage);
    LogisticCanvas->setVisible(page == PlotPage);
    // Without a term to plot against, the predictor popup and its label stay hidden even on the
    // Plot page.
    XVariableText->setVisible(page == PlotPage && plotChoices_);
    XVariableMenu->setVisible(page == PlotPage && plotChoices_);
}

void LogisticWindow::FillPopups()
{
    // Filling the popup would otherwise fire the change handler on the way; it is called once
    // below instead.
    const QSignalBlocker quiet(YVariableMenu);
    DataSet->AddNonIndexMenu(YVariableMenu);
    YVariableMenu_Change(); // AllowPlot is down: it fills the levels and the terms only
}

// Starts afresh for a new response: its levels, then the list of the other variables, then a fit.
// The order matters, as DefaultSuccessItem and ResponseColumn both read response_.
void LogisticWindow::YVariableMenu_Change()
{
    response_ = ChosenCategorical(DataSet, YVariableMenu);
    LevelPopup::Fill(ShowMenu, DataSet->Model(), response_, LevelPopup::Levels(DataSet->Model(), response_),
                     DefaultSuccessItem());
    MakeVariableList();
    ShowRegression();
}

// Follows a change in the data while keeping the user's choices as far as they still apply, where
// YVariableMenu_Change builds everything anew.
void LogisticWindow::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    const int response = ChosenCategorical(DataSet, YVariableMenu);
    response_ = response;
    LevelPopup::Refill(ShowMenu, DataSet->Model(), response, LevelPopup::Levels(DataSet->Model(), response),
                       DefaultSuccessItem());
    terms_->Follow(DataSet->Model(), ResponseColumn(), DataSet->Revision());
    // The fit before was of the data before: no likelihood ratio compares with it.
    previous_.reset();
    ShowRegression();
}

void LogisticWindow::MakeVariableList()
{
    ResultsField->clear();
    terms_->Build(DataSet->Model(), ResponseColumn(), DataSet->Revision());
}

int LogisticWindow::DefaultSuccessItem() const
{
    // Levels count from 1 and popup items from 0, so level 2 is item 1. The lower bound of 0
    // covers a result of 0, which would give item -1.
    return std::max(Numerics::MostFrequentLevel(DataSet->Model(), response_, RowWeight::Counted) - 1, 0);
}

int LogisticWindow::ResponseColumn() const
{
    // Goes from the categorical index back to the column that has it. With no response chosen the
    // loop does not start and the answer is 0.
    for (int c = 1; response_ >= 1 && c <= UBound(DataSet->Model().Variable()); ++c)
        if (DataSet->Model().IsCategoricalColumn(c) && DataSet->Model().CategoricalOfColumn(c) == response_) return c;
    return 0;
}

// Turns a term number of the current fit, from 1, into its row in the terms list. A number outside
// the fit throws.
int LogisticWindow::TermRow(int t) const { return termRows_.at(At(t)); }

std::vector<double> LogisticWindow::TermValues() const
{
    // Element 0 is padding, so that x[t] lines up with term t as LogOddsAt expects. Numbers come
    // at full precision from the list, not from the text in XBox.
    std::vector<double> x{0.0};
    for (int t = 1; t <= UBound(termRows_); ++t) x.push_back(terms_->Terms().Row(TermRow(t)).Number);
    return x;
}

void LogisticWindow::ClearPlot()
{
    Plot->Clear();
    Plot->Display();
}

// Empties what the last fit put on the pages, except the plot, which callers clear or redraw
// themselves. shownFit_ and previous_ are left alone: ShowFitAgain needs the first and the next
// likelihood ratio the second.
void LogisticWindow::ClearPages()
{
    WaldBox->Show(ReportTable());
    {
        const QSignalBlocker quiet(XBox);
        XBox->setRowCount(0);
    }
    {
        // Clearing the popup changes its index, which would set off a redraw of the plot in the
        // middle of the clearing.
        const QSignalBlocker quiet(XVariableMenu);
        XVariableMenu->clear();
    }
    CIBox->Show(ReportTable());
    ResultsField->clear();
    solution_.reset();
    // One padding element means no terms. ShowFit appends to this, and the XBox handlers turn away
    // every row while it is so.
    termRows_.assign(1, 0);
    terms_->ShowEstimates({});
}

namespace {

// A term of a fit's key: its row in the terms list and its text.
QString KeyTerm(int row, const QString& text) { return QString::number(row) + u'\t' + text; }

} // namespace

void LogisticWindow::ShowRegression()
{
    // Also while deriving is held off: a fit of the terms list before would show on its rows.
    fitting_->Cancel();
    // With plotting held off, the pages keep what they show, and whoever lifts it has to call
    // again.
    if (!AllowPlot || !DataSet) return;
    ClearPages();

    // The response's index afresh: a reclassification since the popup was filled may have
    // moved or removed it.
    response_ = ChosenCategorical(DataSet, YVariableMenu);
    // A level number from 1, compared with LevelCode when the responses are coded below.
    const int success = LevelPopup::Chosen(ShowMenu, DataSet->Model(), response_, LevelPopup::Levels(DataSet->Model(), response_));
    if (response_ < 1 || success < 1) { // no response, or no level of it in the slice
        // Dropped so that a later cancel cannot bring back a fit that no longer matches the
        // choices.
        shownFit_.reset();
        ClearPlot();
        return;
    }
    // Terms are resolved against the data as they are now. If that fails, the list is brought up
    // to date and tried once more; a second failure leaves the pages empty.
    std::vector<FactorTerm> terms = terms_->TickedTerms();
    std::optional<ModelClass> ticked = ModelTerms::FromFactors(DataSet->Model(), terms);
    if (!ticked) {
        // A column of the list changed its kind, heading or levels since the list was made.
        terms_->Follow(DataSet->Model(), ResponseColumn(), DataSet->Revision());
        terms = terms_->TickedTerms();
        ticked = ModelTerms::FromFactors(DataSet->Model(), terms);
        if (!ticked) {
            shownFit_.reset();
            ClearPlot();
            return;
        }
    }
    // Observations stays empty here, because the cases are known only once the step has built the
    // design.
    Logistic::FitKey key{response_, success, {}, {}};
    std::vector<QString> names;
    // rows[t - 1] is the list row of term t, the same order as names and key.Terms.
    std::vector<int> rows;
    for (const FactorTerm& term : terms) {
        names.push_back(terms_->Terms().Row(term.Row).Text);
        key.Terms.push_back(KeyTerm(term.Row, names.back()));
        rows.push_back(term.Row);
    }
    // The step owns everything it reads: the model's columns as they are now (a snapshot,
    // the numbers shared), the names, the key and the fit before. The design is taken from
    // them beside the window, so an edit meanwhile changes nothing the step reads.
    const std::shared_ptr<const ModelClass> model = std::make_shared<const ModelClass>(std::move(*ticked));
    const std::shared_ptr<const ModelTerms::DesignData> columns = ModelTerms::DesignData::Snapshot(*model, DataSet->Model(), response_);
    const double cases = DataSet->Model().Observations();
    const double termCount = UBound(model->Variable);
    // A rough size of the fit, used to choose how Start runs it: 1000 cases and 3 terms give 1000
    // * (9 + 30) = 39000. The number of terms counts by its square.
    const double work = cases * (termCount * termCount + 30);
    // Compared when the result arrives, to tell whether the data changed while the step ran.
    const std::uint64_t revision = DataSet->Revision();
    const int response = response_;
    // Each row's count, shared (every row once without counts); a row counted 0 is no case.
    const NumberColumn counts = DataSet->Model().Count();
    // The first function does the work and touches no control of the window; the second receives
    // its result and may use the window. Everything the first needs is captured by value.
    fitting_->Start<LogisticDesignFit>(
        QStringLiteral("Fitting the logistic regression of %1...").arg(YVariableMenu->currentText()),
        [model, columns, response, success, counts, names = std::move(names), previous = previous_,
         key = std::move(key)](BesideWork::Run& run) mutable {
            LogisticDesignFit result;
            run.Tell(QStringLiteral("Taking the cases"));
            // Without counts each row weighs 1. A row number outside the column gets 0, which
            // keeps that row out of the design.
            const auto countOf = [&counts](int j) {
                return counts.empty() ? 1.0 : j >= 1 && j < static_cast<int>(counts.size()) ? counts[At(j)] : 0.0;
            };
            // Keeps rows that have a response level and a count above 0. design.Cases then gives
            // the data row of each case used, so it is needed to look up responses and counts.
            const ModelTerms::Design design = ModelTerms::DesignMatrix(
                *model, *columns, [&](int j) { return columns->LevelCode(response, j) != 0 && countOf(j) > 0; },
                run.StopFlag());
            if (!design) return result; // no case, or stopped
            // Padding for index 0, as the fit reads y from 1.
            std::vector<double> y{0.0};
            y.reserve(design.Cases.size());
            for (int i = 1; i <= design->Columns; ++i)
                y.push_back(columns->LevelCode(response, design.Cases[At(i)]) == success ? 1.0 : 0.0);
            // Skips the padding. It has to be filled before the fit, since Nested compares these
            // rows: a term with missing values can drop cases, and then the two likelihoods are
            // not comparable.
            key.Observations.assign(design.Cases.begin() + 1, design.Cases.end());
            std::vector<double> caseCounts;
            if (!counts.empty()) {
                // Rebuilt per case, because counts goes by data row. If rows 2 and 5 are used,
                // their counts move to places 1 and 2.
                caseCounts.assign(1, 0.0);
                for (int i = 1; i <= design->Columns; ++i) caseCounts.push_back(countOf(design.Cases[At(i)]));
            }
            Numerics::LogisticControl control;
            // Points at a local vector, which has to outlive the fit; both end with this step.
            // Left unset, each case counts once.
            if (!caseCounts.empty()) control.Counts = &caseCounts;
            control.Stop = run.StopFlag();
            // Called by the fit as it goes, so a long run can show its step and deviance.
            control.Progress = [&run](int step, double deviance) {
                run.Tell(QStringLiteral("Step %1, deviance %2").arg(step).arg(deviance, 0, 'g', 10));
            };
            // The constant is passed as the first term, which the terms panel guarantees by being
            // made with Constant::Always.
            result.Report = Logistic::Fit(*design, y, names, true, previous, key, control);
            // Moved out only now, as the fit above still reads the key.
            result.Key = std::move(key);
            return result;
        },
        [this, rows, revision](LogisticDesignFit& result) {
            // Fitted to data that have changed since: fitted again to those of now.
            if (DataSet->Revision() != revision) {
                // Starts over from the current choices; the outdated report is dropped without
                // being shown.
                ShowRegression();
            } else if (!result.Report) {
                // No report means that the design came out empty or was stopped, so there is
                // nothing to keep either.
                shownFit_.reset();
                ClearPlot();
            } else {
                ShowFit(*result.Report, rows, result.Key);
            }
        },
        work >= BesideFitWork);
}

// Puts a report on all pages and makes it the current fit. It expects ClearPages to have run, and
// it uses up the report: the solution is moved out of it.
void LogisticWindow::ShowFit(Logistic::FitReport& report, const std::vector<int>& rows, const Logistic::FitKey& key)
{
    // Copied first, because the report's table is altered and its solution moved away further
    // down, and ShowFitAgain needs both whole.
    ShownFit shown{report, {}, key};
    // Kept by factors rather than row numbers, since a rebuilt list may have the same term in
    // another row.
    for (const int row : rows) shown.Terms.push_back(terms_->Terms().Row(row).Factors);
    shownFit_ = std::move(shown);
    // previous_ keeps the last successful fit, so the next one is still compared with that, not
    // with this failure.
    if (report.Result != Logistic::Outcome::Fitted) {
        ResultsField->setPlainText(report.Text);
        ClearPlot();
        return;
    }

    // Appends after the padding left by ClearPages; without that call the terms of two fits would
    // pile up.
    for (const int row : rows) termRows_.push_back(row);
    report.Wald.ColumnCount.reset();
    WaldBox->Show(report.Wald);
    // Element i is the term behind popup item i - 1, with element 0 unused.
    plotVariable_.assign(1, 0);
    const int count = static_cast<int>(rows.size());
    // One entry per row of the terms list, so rows that are not ticked get an empty estimate.
    std::vector<QString> estimates(At(terms_->Terms().Count()));
    for (int t = 1; t <= count; ++t) estimates[At(TermRow(t))] = report.Estimates[At(t - 1)];
    terms_->ShowEstimates(estimates);
    {
        // Filling cells would otherwise reach XBox_CellTextChange, which stores the shown text as
        // the value and so would replace a full-precision mean by its rounded form.
        const QSignalBlocker quietX(XBox);
        const QSignalBlocker quietMenu(XVariableMenu);
        XBox->setRowCount(count);
        for (int t = 1; t <= count; ++t) {
            const ModelTermRow& row = terms_->Terms().Row(TermRow(t));
            XBox->SetCellText(t - 1, 0, row.Text);
            XBox->SetCellText(t - 1, 1, report.Estimates[At(t - 1)]);
            XBox->SetCellText(t - 1, 2, row.Value);
            for (int c = 0; c < 2; ++c) XBox->SetCellEditable(t - 1, c, false);
            // The constant is fixed at 1, and indicators are switched by a click rather than
            // typed.
            const bool editable = t >= 2 && row.Kind != TermKind::Indicator;
            XBox->SetCellEditable(t - 1, 2, editable);
            // A term left out of the fit moves no curve: it is no predictor to plot against.
            if (editable && !report.Solution.IsAliased(t)) {
                AddShownItem(XVariableMenu, row.Text);
                plotVariable_.push_back(t);
            }
        }
        AlignNumbers(XBox);
        plotChoices_ = XVariableMenu->count() > 0;
        // Set while signals are blocked, so that falling back to the first item does not overwrite
        // the remembered predictor. It is picked again once a fit includes it.
        if (plotChoices_) XVariableMenu->setCurrentIndex(PlotTermItem());
    }
    ShowPageControls();
    ResultsField->setPlainText(report.Text);
    // From here on the next fit is tested against this one, provided that it is nested.
    previous_ = Logistic::PreviousFit{key, report.LogLikelihood, report.Rank};
    // Has to be set before ShowCI and ShowPlot, which do nothing useful without a solution.
    solution_ = std::move(report.Solution);
    UpdateCurrentValues();
    ShowCI();
    // The estimates may need wider lists than the window has: it is widened for them before
    // the plot is drawn, so that the plot is drawn once, at the size it shows at.
    Fit();
    ShowPlot();
}

// Puts the last fit back after a cancelled one without computing it again. It gives up and leaves
// the pages as they are when any of its terms cannot be found.
void LogisticWindow::ShowFitAgain()
{
    if (!shownFit_ || !AllowPlot || !DataSet) return;
    // Each term found again by its factors (the constant by none) in the list the choices
    // made anew; the key names the rows where they now stand.
    const ModelTermList& list = terms_->Terms();
    std::vector<int> rows;
    Logistic::FitKey key = shownFit_->Key;
    // Only the terms are rewritten; response, success level and observations still describe the
    // same fit.
    key.Terms.clear();
    for (const std::vector<TermFactor>& factors : shownFit_->Terms) {
        // Sorted on both sides, so the product of a and b is found even if the list now has it as
        // b times a. The constant has no factors and matches row 0.
        const std::vector<TermFactor> wanted = ModelTerms::Sorted(factors);
        int found = -1;
        for (int r = 0; found < 0 && r < list.Count(); ++r)
            if (ModelTerms::Sorted(list.Row(r).Factors) == wanted) found = r;
        if (found < 0) return; // a term no longer listed: the pages stay empty
        rows.push_back(found);
        key.Terms.push_back(KeyTerm(found, list.Row(found).Text));
    }
    // A copy, because ShowFit consumes its report and replaces shownFit_ while it runs.
    Logistic::FitReport report = shownFit_->Report;
    ClearPages();
    ShowFit(report, rows, key);
}

void LogisticWindow::UpdateCurrentValues()
{
    // Writing the cell would come back through XBox_CellTextChange and start another update.
    const QSignalBlocker quiet(XBox);
    for (int t = 1; t <= UBound(termRows_) && t - 1 < XBox->rowCount(); ++t) {
        const ModelTermRow& row = terms_->Terms().Row(TermRow(t));
        // Only composed rows change by themselves, when one of their parts does; the others
        // already show what was typed or toggled.
        if (row.Kind == TermKind::Composed) XBox->SetCellText(t - 1, 2, row.Value);
    }
}

void LogisticWindow::ShowCI()
{
    if (!solution_) return;
    // Computed from the stored solution, so a new X value or confidence level needs no new fit.
    CIBox->Show(Logistic::IntervalTable(Logistic::LogOddsAt(*solution_, TermValues()), DataSet->ConfidenceAlpha()));
    CIBox->SetHeading(3, DataSet->ConfidencePercentage() + QStringLiteral(" CI"));
    AlignNumbers(CIBox);
}

// Draws the fitted probability and its limits against the chosen predictor. Called after a fit, a
// change of X value, a new predictor and a resize, so each early return still has to leave a
// cleared plot on display.
void LogisticWindow::ShowPlot()
{
    if (!AllowPlot || !DataSet) return;
    Plot->Clear();
    const int item = XVariableMenu->currentIndex();
    // Popup items count from 0 and plotVariable_ from 1, so item 0 needs an upper bound of at
    // least 1.
    if (!solution_ || !plotChoices_ || item < 0 || item + 1 > UBound(plotVariable_)) {
        Plot->Display();
        return;
    }
    const int k = plotVariable_[At(item + 1)];
    const ModelTermRow& row = terms_->Terms().Row(TermRow(k));
    // Only a plain variable has a column of its own to take the axis range from; for a composed
    // term v stays 0.
    const auto found = row.Kind == TermKind::Variable ? ModelTerms::Resolve(DataSet->Model(), row.Factors.front()) : std::nullopt;
    const int v = found ? found->first : 0;
    const Extraction::Column column = Extraction::Numerical(DataSet->Model(), v, QString());
    // Without values there is no minimum or maximum to lay the axis between.
    if (UBound(column.Values) < 1) {
        Plot->Display();
        return;
    }
    Graphs::ProbabilityAxes(*Plot, PopupText(YVariableMenu), PopupText(ShowMenu),
                            Numerics::Minimum(column.Values), Numerics::Maximum(column.Values), row.Text);

    // A working copy: the sampler overwrites the entry of term k at each point, while the other
    // terms stay at the X values of the CI page.
    std::vector<double> x = TermValues();
    const RegressionSolution& fit = *solution_;
    // The same quantile as in IntervalTable, so the band at the current X value agrees with the
    // interval on the CI page.
    const double z = Numerics::InverseNormal(1 - DataSet->ConfidenceAlpha() / 2);
    const Graphs::ProbabilityCurves curves = Graphs::SampleProbability(*Plot, z, [&](double X) {
        x[At(k)] = X;
        return Logistic::LogOddsAt(fit, x);
    });
    Plot->SetColour(Numerics::GroupColour(0));
    Plot->DrawCurveTransform(curves.Fitted);
    Plot->SetColour(Graphs::Lighten(Numerics::GroupColour(0)));
    Plot->DrawCurveTransform(curves.Lower);
    Plot->DrawCurveTransform(curves.Upper);
    Plot->Display();
}

// Takes a typed X value. The store comes first, then the composed rows that depend on it, then the
// interval and the plot that read them all.
void LogisticWindow::XBox_CellTextChange(int row, int column)
{
    // Column 2 is X. The bound on termRows_ also turns away edits while no fit is shown.
    if (column != 2 || row < 0 || row + 1 > UBound(termRows_)) return;
    terms_->SetValue(TermRow(row + 1), XBox->CellText(row, column));
    UpdateCurrentValues();
    ShowCI();
    ShowPlot();
}

void LogisticWindow::XBox_CellClick(int row, int column)
{
    if (column != 2 || row < 0 || row >= XBox->rowCount() || row + 1 > UBound(termRows_)) return;
    const int r = TermRow(row + 1);
    // False for a row that is no indicator, and then the click does nothing more here.
    if (!terms_->ToggleIndicator(r)) return;
    {
        const QSignalBlocker quiet(XBox);
        // Shows the value as the list now has it, with signals blocked so that it is not stored a
        // second time as typed text.
        XBox->SetCellText(row, 2, terms_->Terms().Row(r).Value);
    }
    UpdateCurrentValues();
    ShowCI();
    ShowPlot();
}

void LogisticWindow::CopyPlot()
{
    // Every page's result can be copied: a fixed list would leave the others' out of reach.
    QString text;
    switch (TabPanel1->currentIndex()) {
    case ModelPage: text = terms_->Box()->TableText(); break;
    case WaldPage: text = WaldBox->TableText(); break;
    case LikelihoodPage:
        text = ResultsField->toPlainText();
        // Ends the text with a line break unless it is empty or already has one.
        if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
        break;
    case CIPage: text = XBox->TableText() + CIBox->TableText(); break;
    // The Plot page is left to the base class, which must not be followed by the text copy below.
    default: ChildWindow::CopyPlot(); return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void LogisticWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    // The fit does not depend on the window's size: only the plot is drawn again.
    RedrawResized([this] { ShowPlot(); });
}

void LogisticWindow::ColumnsMoved(const ColumnMove& move)
{
    ChildWindow::ColumnsMoved(move);
    if (terms_) terms_->MoveColumns(move);
    // The remembered predictor is held by column number, so it has to move with its column or
    // PlotTermItem would look for another variable.
    for (TermFactor& factor : plotTerm_) factor.Column = move.Of(factor.Column);
}

namespace {

// The names the window's choices keep its pages by.
constexpr std::array<WindowChoices::Named<LogisticWindow::Page>, 5> kLogisticPages{
    {{LogisticWindow::ModelPage, "model"},
     {LogisticWindow::WaldPage, "wald"},
     {LogisticWindow::LikelihoodPage, "likelihood"},
     {LogisticWindow::CIPage, "intervals"},
     {LogisticWindow::PlotPage, "plot"}}};

} // namespace

// The factors of the term picked in the predictor popup, or nothing when the popup is empty.
std::optional<std::vector<TermFactor>> LogisticWindow::PlottedTerm() const
{
    const int item = XVariableMenu->currentIndex();
    if (item < 0 || item + 1 > UBound(plotVariable_)) return std::nullopt;
    return terms_->Terms().Row(TermRow(plotVariable_[At(item + 1)])).Factors;
}

void LogisticWindow::KeepPlotTerm()
{
    // An empty popup leaves the earlier choice in place, so a fit without predictors does not
    // erase it.
    if (auto plotted = PlottedTerm()) plotTerm_ = std::move(*plotted);
}

int LogisticWindow::PlotTermItem() const
{
    const std::vector<TermFactor> wanted = ModelTerms::Sorted(plotTerm_);
    // Skipped when nothing is remembered. A term that is not offered by this fit also ends at item
    // 0, the first one.
    for (int i = 1; !wanted.empty() && i <= UBound(plotVariable_); ++i)
        if (ModelTerms::Sorted(terms_->Terms().Row(TermRow(plotVariable_[At(i)])).Factors) == wanted) return i - 1;
    return 0;
}

QJsonObject LogisticWindow::Choices() const
{
    if (!DataSet) return {};
    const DataModel& data = DataSet->Model();
    // A panel with no current tab reports -1, which is saved as the first page.
    const auto page = static_cast<Page>(std::clamp(TabPanel1->currentIndex(), 0, static_cast<int>(PlotPage)));
    QJsonObject choices{{QStringLiteral("response"), WindowChoices::Variable(YVariableMenu)},
                        {QStringLiteral("success"), WindowChoices::Level(ShowMenu)},
                        {QStringLiteral("terms"), TermChoices::Of(terms_->Terms(), data)},
                        {QStringLiteral("page"), WindowChoices::NameOf(kLogisticPages, page)}};
    // The term the plot shows, whether the user chose it or the window offered it first.
    const std::vector<TermFactor> plotted = PlottedTerm().value_or(plotTerm_);
    // When the popup is empty, the remembered predictor is saved instead; with neither, the entry
    // is left out.
    if (!plotted.empty()) choices.insert(QStringLiteral("plotAgainst"), TermChoices::OfFactors(plotted, data));
    return choices;
}

// Applies saved choices in the order they depend on each other: the response first, then its
// success level and terms, because changing the response rebuilds both. Returns what could not be
// met.
QStringList LogisticWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    const DataModel& data = DataSet->Model();
    WindowChoices::Taker take(choices, windowTitle(), data, AllowPlot);
    take.Variable("response", YVariableMenu, QStringLiteral("response"));
    YVariableMenu_Change(); // the response's levels and terms list; nothing is fitted while taking
    take.Level("success", ShowMenu, QStringLiteral("success"));
    take.Add(TermChoices::Take(*terms_, data, ResponseColumn(), take["terms"], take.Title()));
    take.Page("page", TabPanel1, kLogisticPages, QStringLiteral("page"));
    if (const QJsonValue plotted = take["plotAgainst"]; !plotted.isUndefined()) {
        // Only remembered here. The popup is filled when a fit is shown, and PlotTermItem then
        // selects this term.
        plotTerm_ = TermChoices::FactorsOf(plotted, data);
        const auto gone =
            std::find_if(plotTerm_.begin(), plotTerm_.end(), [](const TermFactor& f) { return f.Column < 1; });
        // A column below 1 marks a variable that the data no longer have. One such factor drops
        // the whole term, so the plot starts from the first predictor.
        if (gone != plotTerm_.end()) {
            take.Add({WindowChoices::VariableGone(take.Title(), QStringLiteral("plotted"), gone->Heading)});
            plotTerm_.clear();
        }
    }
    // The likelihood ratio compares with a fit of these choices, not with one before them.
    previous_.reset();
    return take.Unmet();
}
