// Every window the menus open, on a file of many levels: ROWS rows of Id (LEVELS levels),
// G (20 levels) and numbers Y, X and T. Each command of the table that opens a window on the front
// data window runs in a process of its own (tests/app/WindowSweep.h): the window opens, each
// popup offering Id is set to it, each variable of a check list ticked, each tab page
// shown, and on each page every item of every fixed popup, every check box and every radio
// button tried and set back (tests/app/PageVisit.h). The check: every step (the opening, one
// choice, one page) takes at most SECONDS of processor time, the process's peak stays
// within MB, no step's window thread takes over 0.3 s of processor time, no window
// aborts, and no window reaches its caps (STEPS steps, BUDGET processor seconds of steps:
// it stops there, "cap hit after N steps") or has a step past LIMIT seconds of processor
// time (or 8 times that of wall time: the process is stopped and the step named). Windows being mended elsewhere are run and listed, marked
// known, and do not fail the check. Prints one line per window and one per step, then the
// steps past a bound, the steps and the wall time of the run; exits 1 when a check fails.
//
//   bench_app_sweep [ROWS LEVELS [SECONDS MB [LIMIT [STEPS [BUDGET]]]]]
//                                        defaults 1000000 100000 2 1024 30 150 120
//   SWEEP_ONLY=EditSlice,AnalyseChiSquare bench_app_sweep ...  only the commands named
//   SWEEP_STEPS=1 bench_app_sweep ...   each step's wall and processor seconds on the standard error
//   SWEEP_CLOSE=1 bench_app_sweep ...   the steps beside the sweep end by closing their windows: the
//                                        process's resident memory before and after, in that step's line
//   Columns: the opening's, the slowest step's and all steps' wall seconds, the child's
//   processor seconds, the processor seconds of its costliest step, the longest time in
//   milliseconds the window thread was busy in one go, steps, peak memory.
//
// After the windows, steps a user takes beside setting every popup to Id, each in a
// process of its own and named as SWEEP_ONLY takes them: ColourById (Edit > Colour > Id,
// its legend drawn), StatisticsYById (Summarize > Statistics of Y by Id, a column per level),
// MultipleRegressionTerms (Analyze > Multiple Regression, whose term list holds the text
// columns), TwoSampleByG (every page of the two-sample plots of two levels of G, some 50,000
// values a side), UnivariateColouredById and BivariateColouredById (every page with the data
// coloured by Id), SliceTicks (Edit > Slice, the first value of Id ticked, G chosen, its first
// value ticked, the window closed), SortsAndSaves (a sort by Y and by Id, each undone and
// redone, then Save As and Save Session), TrivariateYXT (Y, X and T, both fits, both pages) and BivariateFits
// (LS Linear with bootstrap intervals, Power, LS Quartic), BivariateQuartic (LS Quartic
// alone), RegressionFits (Regression's Fit popup: Cubic, Quartic, Linear (0,0)),
// UnivariateSplitById (Y split by Id, every page, the Quantile page among them),
// LogisticPlotById (Logistic Plot with Response = Id), FactorEffectsById (Factor Plots of Y
// by Id, both pages), MultivariateChi (Multivariate Plots with Y, X and T ticked, the Chi
// page alone), MultivariateMatrixYXT (Multivariate Plots with Y, X and T ticked, every page,
// the matrix among them), CorrespondenceIdByG and TwoWayTablesIdByG (Id by G, every page),
// and on a second table of two groups of 8,000 and 50,000 values,
// TwoSample8kAnd50k (every page of the two-sample plots, the shape among them) and
// CompareGroups8kAnd50k; on a table of as many rows of Y in 2,000 groups K, CompareGroups2000
// (Y by K, every page). PCAStore (Principal Components, every variable ticked, then Store),
// SheetTransform, SheetCombine, SheetSplit and SheetSample (each editing sheet's edit made)
// and SheetResiduals (Compare Groups of Y by G, its residuals created). Last, TwoFactors200: on a third table of ROWS rows of two variables
// of 200 levels, A and B, and Y, the windows of two factors (kTwoFactorWindows) swept with
// their popups set to A and B in turn; and FactorEffectsColouredByB, the factor plots of Y by
// A, every page, with the data coloured by B (as FactorEffectsColouredById colours the first
// table by Id and shows Y by G).
//
// Under each window's line, a line per step: what it did, its wall and processor seconds to
// its result (the work it started beside the window ended and shown), the longest time the
// window thread was busy in one go during it (WindowSweep.h: the longest gap of a probe timer
// firing every 5 ms, so at most 5 ms over), marked LONG past 100 ms, the peak memory at its
// end, and HELD when the window thread itself took over 0.3 s of processor time. The steps whose window thread was busy past 100 ms in one go are listed
// at the end apart: they are counted, not yet failed.
#include "../tests/app/WindowSweep.h"
#include "WindowMeasures.h"

#include "app/Application.h"
#include "data/EditColourMenuItem.h"
#include "data/DataSheetView.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/VectorStateGuard.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// A step beside the window sweep: its name (for SWEEP_ONLY), its caption, what it does in
// the child process, timed step by step, and whether it works on the table of two 200-level
// factors (opened after the others ran, so that their memory figures leave it out).
struct Extra {
    const char* Name;
    const char* Caption;
    std::function<void(App&, MainFrame&, Sweep::Outcome&)> Act;
    bool OnTwoFactors = false;
};

// Colours the data by the variable named (Edit > Colour), its legend drawn, as a step.
bool ColourBy(App& app, MainFrame& frame, const char* variable, Sweep::Outcome& outcome)
{
    QMenu* colour = app.EditColour();
    EditColourMenuItem* item = nullptr;
    for (QAction* action : colour ? colour->actions() : QList<QAction*>())
        if (action->text() == QLatin1String(variable)) item = qobject_cast<EditColourMenuItem*>(action);
    if (!item) return false;
    Sweep::TimedStep(outcome, frame, [&] { item->Event_Action(); }, std::string("Colour by ") + variable);
    return true;
}

// Opens the command's window as a step; the window, or none when nothing opened.
QWidget* OpenTimed(App& app, MainFrame& frame, const char* command, Sweep::Outcome& outcome)
{
    const QSet<QWidget*> before = Sweep::Windows();
    Sweep::TimedStep(outcome, frame, [&] { app.Dispatch(QString::fromLatin1(command)); }, "open");
    QWidget* window = nullptr;
    for (QWidget* made : Sweep::Windows())
        if (!before.contains(made) && made->isVisible()) window = made;
    Sweep::MarkOpened(outcome, window != nullptr);
    return window;
}

// Opens the command's window, then sets its popups in turn, the first offering each of
// `choices` after the one set before to it; then each of `then` in whichever popup offers
// it; then shows every page. Each a step.
void OpenAndSet(App& app, MainFrame& frame, const char* command, const QStringList& choices, Sweep::Outcome& outcome,
                const QStringList& then = {}, bool pages = false)
{
    auto step = [&](const std::function<void()>& act, const std::string& label) { return Sweep::TimedStep(outcome, frame, act, label); };
    QWidget* window = OpenTimed(app, frame, command, outcome);
    if (!window) return;
    QPointer<QWidget> alive(window);
    const QList<QComboBox*> menus = window->findChildren<QComboBox*>();
    int next = 0;
    for (const QString& choice : choices) {
        for (; next < menus.size() && menus[next]->findText(choice) < 0; ++next) {
        }
        if (next >= menus.size() || !alive) return;
        QComboBox* menu = menus[next++];
        const int item = menu->findText(choice);
        if (item != menu->currentIndex()) step([&] { menu->setCurrentIndex(item); }, "popup " + std::to_string(next) + " = " + choice.toStdString());
    }
    for (const QString& choice : then)
        for (QComboBox* menu : alive ? window->findChildren<QComboBox*>() : QList<QComboBox*>()) {
            const int item = menu->findText(choice);
            if (item < 0) continue;
            if (item != menu->currentIndex()) step([&] { menu->setCurrentIndex(item); }, "= " + choice.toStdString());
            break;
        }
    if (pages && alive) Sweep::ShowEveryPage(*window, step);
}

// Opens the command's window, ticks every variable of its check lists, then shows the page
// captioned `page` alone, or every page with its choices when page is null. Each a step.
void TickThenShow(App& app, MainFrame& frame, const char* command, const char* page, Sweep::Outcome& outcome)
{
    auto step = [&](const std::function<void()>& act, const std::string& label) { return Sweep::TimedStep(outcome, frame, act, label); };
    QWidget* window = OpenTimed(app, frame, command, outcome);
    if (!window) return;
    QPointer<QWidget> alive(window);
    for (QListWidget* list : window->findChildren<QListWidget*>())
        for (int row = 0; alive && row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() != Qt::Checked)
                step([&] { item->setCheckState(Qt::Checked); }, "tick " + item->text().toStdString());
        }
    if (!alive) return;
    if (!page) {
        Sweep::ShowEveryPage(*window, step);
        return;
    }
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
        for (int i = 0; alive && i < tabs->count(); ++i)
            if (tabs->tabText(i) == QLatin1String(page) && i != tabs->currentIndex())
                step([&] { tabs->setCurrentIndex(i); }, std::string("page ") + page);
}

// Edit > Slice, then the changes of the slice a user makes in it, each a step: the first
// value of Id ticked, G chosen, G's first value ticked, then the window closed (every
// observation inside again).
void SliceTicks(App& app, MainFrame& frame, Sweep::Outcome& outcome)
{
    auto step = [&](const std::function<void()>& act, const std::string& label) { return Sweep::TimedStep(outcome, frame, act, label); };
    QWidget* window = OpenTimed(app, frame, "EditSlice", outcome);
    if (!window) return;
    QPointer<QWidget> alive(window);
    auto* values = window->findChild<QListView*>();
    auto* variables = window->findChild<QComboBox*>();
    if (!values || !variables) return;
    auto tickFirst = [&](const char* label) {
        if (alive && values->model()->rowCount() > 0)
            step([&] { values->model()->setData(values->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole); }, label);
    };
    tickFirst("tick Id's first value");
    if (const int g = variables->findText(QStringLiteral("G")); alive && g >= 0)
        step([&] { variables->setCurrentIndex(g); }, "popup = G");
    tickFirst("tick G's first value");
    if (alive) step([&] { window->close(); }, "close");
}

// A click on the heading of a number (Y) and of a text (Id), each sort undone and done
// again, then File > Save and File > Save Session into a folder of the step's own, each a
// step.
void SortsAndSaves(App& app, MainFrame& frame, Sweep::Outcome& outcome)
{
    DataWindow* data = app.FrontDataWindow();
    Sweep::MarkOpened(outcome, data != nullptr);
    if (!data) return;
    QTemporaryDir folder;
    Platform::RecordingFileDialogs dialogs;
    const auto step = [&](const std::function<void()>& act, const std::string& label) { Sweep::TimedStep(outcome, frame, act, label); };
    for (const char* heading : {"Y", "Id"}) {
        const int column = data->Model().VariableID(QString::fromLatin1(heading)) - 1;
        if (column < 0) continue;
        step([&] { data->DataBox()->SortBy(column, 1); }, std::string("sort by ") + heading);
        step([&] { data->Undo(); }, std::string("Undo Sort by ") + heading);
        step([&] { data->Redo(); }, std::string("Redo Sort by ") + heading);
    }
    dialogs.Answer = folder.filePath(QStringLiteral("sweep.csv"));
    step([&] { data->SaveFile(data->windowTitle(), true); }, "Save As");
    dialogs.Answer = folder.filePath(QStringLiteral("sweep.tavrin"));
    step([&] { app.Dispatch(QStringLiteral("FileSaveSession")); }, "Save Session");
}

// Two groups of a numeric Y, of 8,000 and 50,000 values, in a data window of their own made
// the front one.
void OpenTwoGroups(App& app)
{
    std::mt19937_64 rng(48);
    std::normal_distribution<double> first(50, 10);
    std::normal_distribution<double> second(53, 12);
    QByteArray text("S\tY\n");
    for (int i = 0; i < 58000; ++i)
        text += (i < 8000 ? "A\t" + QByteArray::number(first(rng), 'f', 3) : "B\t" + QByteArray::number(second(rng), 'f', 3)) + '\n';
    auto* two = new DataWindow;
    two->ImportBytes(text);
    app.ShowDocumentWindow(two);
    app.ChangeFrontDataWindow(two);
    Sweep::Settle();
}

// Presses the window's visible button captioned `caption`, as a step; false without one.
bool Press(QWidget& window, const QString& caption, Sweep::Outcome& outcome, MainFrame& frame)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && button->text() == caption) {
            Sweep::TimedStep(outcome, frame, [&] { button->click(); }, "press " + caption.toStdString());
            return true;
        }
    return false;
}

// Opens an editing sheet, sets its popups to `choices` as OpenAndSet does, and presses its
// action button: the edit made, each a step.
void SheetActs(App& app, MainFrame& frame, const char* command, const QStringList& choices, const QString& action,
               Sweep::Outcome& outcome)
{
    const QSet<QWidget*> before = Sweep::Windows();
    OpenAndSet(app, frame, command, choices, outcome);
    for (QWidget* made : Sweep::Windows())
        if (!before.contains(made) && made->isVisible()) {
            Press(*made, action, outcome, frame);
            return;
        }
}

// Principal Components with every variable of its list ticked, one at a time, then Store:
// each a step.
void PCATickAndStore(App& app, MainFrame& frame, Sweep::Outcome& outcome)
{
    QWidget* window = OpenTimed(app, frame, "SummarisePCA", outcome);
    if (!window) return;
    QPointer<QWidget> alive(window);
    auto* list = window->findChild<QTableView*>();
    if (!list) return;
    QAbstractItemModel* rows = list->model();
    for (int row = 0; alive && row < rows->rowCount(); ++row) {
        const QModelIndex cell = rows->index(row, 0);
        if (!(rows->flags(cell) & Qt::ItemIsUserCheckable) || rows->data(cell, Qt::CheckStateRole).toInt() == Qt::Checked) continue;
        Sweep::TimedStep(outcome, frame, [&] { rows->setData(cell, Qt::Checked, Qt::CheckStateRole); },
                         "tick " + rows->data(cell).toString().toStdString());
    }
    if (alive) Press(*window, QStringLiteral("Store"), outcome, frame);
}

// Compare Groups of Y by G, then Edit > Residuals and its Create: each a step.
void CompareGroupsResiduals(App& app, MainFrame& frame, Sweep::Outcome& outcome)
{
    OpenAndSet(app, frame, "AnalyseCompareGroups", {QStringLiteral("Y"), QStringLiteral("G")}, outcome);
    const QSet<QWidget*> before = Sweep::Windows();
    Sweep::TimedStep(outcome, frame, [&] { app.Dispatch(QStringLiteral("EditResiduals")); }, "Residuals...");
    for (QWidget* made : Sweep::Windows())
        if (!before.contains(made) && made->isVisible()) {
            Press(*made, QStringLiteral("Create"), outcome, frame);
            return;
        }
}

// As many rows as the front table, of a numeric Y in `groups` groups K1, K2, ..., in a data
// window of its own made the front one.
void OpenManyGroups(App& app, int groups)
{
    const int rows = app.FrontDataWindow() ? app.FrontDataWindow()->Model().Observations() : 1000000;
    std::mt19937_64 rng(50);
    std::uniform_int_distribution<int> group(1, groups);
    std::normal_distribution<double> noise(100, 10);
    QByteArray text("K\tY\n");
    text.reserve(static_cast<qsizetype>(rows) * 16);
    for (int i = 0; i < rows; ++i) {
        const int k = group(rng);
        text += 'K' + QByteArray::number(k) + '\t' + QByteArray::number(noise(rng) + k % 7, 'f', 2) + '\n';
    }
    auto* many = new DataWindow;
    many->ImportBytes(text);
    app.ShowDocumentWindow(many);
    app.ChangeFrontDataWindow(many);
    Sweep::Settle();
}

// The pages a user reaches beside setting every popup to Id: another grouping, the data
// coloured by Id, three numbers, the fits and intervals of the bivariate plots.
const std::vector<Extra>& Extras()
{
    static const std::vector<Extra> extras = {
        {"ColourById", "Colour by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { Sweep::MarkOpened(outcome, ColourBy(app, frame, "Id", outcome)); }},
        {"StatisticsYById", "Statistics of Y by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "SummariseStatistics", {QStringLiteral("Y"), QStringLiteral("Id")}, outcome);
         }},
        {"MultipleRegressionTerms", "Multiple Regression terms",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "AnalyseMultipleRegression", {}, outcome);
         }},
        {"TwoSampleByG", "Two-Sample Plots by G",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualiseQuantilePlot", {QStringLiteral("G")}, outcome, {}, true);
         }},
        {"UnivariateColouredById", "Univariate, coloured by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             if (ColourBy(app, frame, "Id", outcome)) OpenAndSet(app, frame, "VisualisePolygonPlot", {}, outcome, {}, true);
         }},
        {"BivariateColouredById", "Bivariate, coloured by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             if (ColourBy(app, frame, "Id", outcome)) OpenAndSet(app, frame, "VisualiseScatterplot", {}, outcome, {}, true);
         }},
        {"SortsAndSaves", "Sorts by Y and Id, Undo, Redo, Save",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { SortsAndSaves(app, frame, outcome); }},
        {"SliceTicks", "Slice: Id ticked, G chosen and ticked, closed",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { SliceTicks(app, frame, outcome); }},
        {"TrivariateYXT", "Trivariate of Y, X, T",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualiseScatterPlot3D", {QStringLiteral("Y"), QStringLiteral("X"), QStringLiteral("T")},
                        outcome, {QStringLiteral("LS Linear"), QStringLiteral("LS Quadratic")}, true);
         }},
        {"BivariateFits", "Bivariate fits and intervals",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualiseScatterplot", {QStringLiteral("Y"), QStringLiteral("X")}, outcome,
                        {QStringLiteral("LS Linear"), QStringLiteral("Bootstrap"), QStringLiteral("Power"),
                         QStringLiteral("LS Quartic")});
         }},
        {"BivariateQuartic", "Bivariate LS Quartic",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualiseScatterplot", {QStringLiteral("Y"), QStringLiteral("X")}, outcome,
                        {QStringLiteral("LS Quartic")});
         }},
        {"RegressionFits", "Regression fits",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "AnalyseRegression", {QStringLiteral("Y"), QStringLiteral("X")}, outcome,
                        {QStringLiteral("Cubic"), QStringLiteral("Quartic"), QStringLiteral("Linear (0,0)")});
         }},
        {"UnivariateSplitById", "Univariate Y split by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualisePolygonPlot", {QStringLiteral("Y"), QStringLiteral("Id")}, outcome, {}, true);
         }},
        {"LogisticPlotById", "Logistic Plot, Response Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualiseLogisticPlot", {QStringLiteral("Id"), QStringLiteral("Y")}, outcome);
         }},
        {"FactorEffectsById", "Factor Plots of Y by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "VisualiseEffectsPlot", {QStringLiteral("Y"), QStringLiteral("Id")}, outcome, {}, true);
         }},
        {"FactorEffectsColouredById", "Factor Plots of Y by G, coloured by Id",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             if (ColourBy(app, frame, "Id", outcome))
                 OpenAndSet(app, frame, "VisualiseEffectsPlot", {QStringLiteral("Y"), QStringLiteral("G")}, outcome, {}, true);
         }},
        {"MultivariateChi", "Multivariate, Chi of Y, X, T",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { TickThenShow(app, frame, "VisualiseStarPlot", "Chi", outcome); }},
        {"CorrespondenceIdByG", "Correspondence Id by G",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "SummariseCorrespondence", {QStringLiteral("Id"), QStringLiteral("G")}, outcome, {}, true);
         }},
        {"TwoWayTablesIdByG", "Two-Way Tables Id by G",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenAndSet(app, frame, "AnalyseChiSquare", {QStringLiteral("Id"), QStringLiteral("G")}, outcome, {}, true);
         }},
        {"MultivariateMatrixYXT", "Multivariate, matrix of Y, X, T",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { TickThenShow(app, frame, "VisualiseStarPlot", nullptr, outcome); }},
        {"TwoSample8kAnd50k", "Two-Sample, 8k and 50k",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenTwoGroups(app);
             OpenAndSet(app, frame, "VisualiseQuantilePlot", {QStringLiteral("Y"), QStringLiteral("S")}, outcome, {}, true);
         }},
        {"CompareGroups8kAnd50k", "Compare Groups, 8k and 50k",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenTwoGroups(app);
             OpenAndSet(app, frame, "AnalyseCompareGroups", {QStringLiteral("Y"), QStringLiteral("S")}, outcome);
         }},
        {"CompareGroups2000", "Compare Groups, 2,000 groups",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             OpenManyGroups(app, 2000);
             OpenAndSet(app, frame, "AnalyseCompareGroups", {QStringLiteral("Y"), QStringLiteral("K")}, outcome, {}, true);
         }},
        {"PCAStore", "Principal Components, stored",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { PCATickAndStore(app, frame, outcome); }},
        {"SheetTransform", "Transform: Log10(Y)",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             SheetActs(app, frame, "EditTransform", {QStringLiteral("Y")}, QStringLiteral("Transform"), outcome);
         }},
        {"SheetCombine", "Combine: Y-X",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             SheetActs(app, frame, "EditDifference", {QStringLiteral("Y"), QStringLiteral("X")}, QStringLiteral("Combine"), outcome);
         }},
        {"SheetSplit", "Split: Y",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             SheetActs(app, frame, "EditSplit", {QStringLiteral("Y")}, QStringLiteral("Create"), outcome);
         }},
        {"SheetSample", "Sample: 4 rows",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             SheetActs(app, frame, "EditSample", {}, QStringLiteral("Sample"), outcome);
         }},
        {"SheetResiduals", "Residuals of Compare Groups Y by G",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) { CompareGroupsResiduals(app, frame, outcome); }},
        {"FactorEffectsColouredByB", "Factor Plots of Y by A, coloured by B of 200",
         [](App& app, MainFrame& frame, Sweep::Outcome& outcome) {
             if (ColourBy(app, frame, "B", outcome))
                 OpenAndSet(app, frame, "VisualiseEffectsPlot", {QStringLiteral("Y"), QStringLiteral("A")}, outcome, {}, true);
         },
         true},
    };
    return extras;
}

// The second table of the sweep: two categorical variables A and B of 200 levels each and a
// numeric Y, ROWS rows, in a data window of its own; and the windows of two factors swept on it.
DataWindow* OpenTwoFactors(App& app, int rows)
{
    std::mt19937_64 rng(49);
    std::uniform_int_distribution<int> level(1, 200);
    std::normal_distribution<double> noise(100, 10);
    QByteArray text("A\tB\tY\n");
    text.reserve(static_cast<qsizetype>(rows) * 20);
    for (int i = 0; i < rows; ++i)
        text += 'A' + QByteArray::number(level(rng)) + "\tB" + QByteArray::number(level(rng)) + '\t' +
                QByteArray::number(noise(rng), 'f', 2) + '\n';
    auto* two = new DataWindow;
    two->ImportBytes(text);
    app.ShowDocumentWindow(two);
    return two;
}
const QStringList kTwoFactorWindows = {QStringLiteral("AnalyseChiSquare"),      QStringLiteral("SummariseCorrespondence"),
                                       QStringLiteral("AnalyseTwoWayANOVA"),    QStringLiteral("AnalyseCategorical"),
                                       QStringLiteral("VisualiseBarChart"),     QStringLiteral("VisualiseEffectsPlot")};

// Why a window's run fails the check, or "ok".
std::string Check(const Sweep::Outcome& o, double seconds, double megabytes, unsigned limit)
{
    if (!o.Enabled) return "not offered";
    if (o.Signal == SIGPROF) return "stopped in \"" + o.Stopped + "\" after " + std::to_string(limit) + " s of processor";
    if (o.Signal == SIGALRM)
        return "stopped in \"" + o.Stopped + "\" after " + std::to_string(limit * Sweep::kWallPerProcessor) + " s of wall time";
    if (o.Signal != 0) return std::string("ended by ") + strsignal(o.Signal) + (o.Stopped.empty() ? "" : " in \"" + o.Stopped + "\"");
    if (o.ExitCode != 0) return "exit " + std::to_string(o.ExitCode);
    std::string check;
    if (o.SlowestProcessor > seconds) check += "too slow; ";
    if (o.PeakMB > megabytes) check += "too much memory; ";
    if (o.Held > 0) check += std::to_string(o.Held) + " step(s) holding the window thread; ";
    if (o.CappedAfter >= 0) check += "cap hit after " + std::to_string(o.CappedAfter) + " steps; ";
    return check.empty() ? "ok" : check.substr(0, check.size() - 2);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::PrepareQtProcess();
    Application application(argc, argv);
    VectorStateGuard vectorState; // as main() has it
    QElapsedTimer wall;
    wall.start();
    const int rows = argc >= 3 ? std::atoi(argv[1]) : 1000000;
    const int levels = argc >= 3 ? std::atoi(argv[2]) : 100000;
    const double seconds = argc >= 5 ? std::atof(argv[3]) : 2.0;
    const double megabytes = argc >= 5 ? std::atof(argv[4]) : 1024.0;
    const unsigned limit = argc >= 6 ? static_cast<unsigned>(std::atoi(argv[5])) : 30u;
    const int cap = argc >= 7 ? std::atoi(argv[6]) : 150;
    const double budget = argc >= 8 ? std::atof(argv[7]) : 120.0;
    const Sweep::Bounds bounds{cap, budget, limit};

    Platform::RecordingMessageBox messages;
    Platform::CountingBeeper beeper;
    MainFrame frame;
    App app{frame}; // shown in each window's process only (WindowSweep.h)
    auto* data = new DataWindow;
    data->ImportBytes(Sweep::WithNumbers(Bench::LevelsData(rows, levels, 20)));
    app.ShowDocumentWindow(data);
    app.ChangeFrontDataWindow(data);
    std::printf("sweep: %d rows, Id of %d levels, G of 20, Y, X, T; data %0.0f MB resident; bounds %.1f s of processor a step, "
                "%.0f MB; caps %d steps, %.0f s of processor a window, %u s a step\n",
                rows, levels, Bench::StatusMegabytes("VmRSS:"), seconds, megabytes, cap, budget, limit);
    std::printf("%-28s %-8s %8s %8s %8s %8s %8s %8s %5s %8s  %s\n", "window", "outcome", "open s", "slowest", "total s",
                "cpu s", "cpu max", "busy ms", "steps", "peak MB", "check");

    const QStringList only = qEnvironmentVariable("SWEEP_ONLY").split(u',', Qt::SkipEmptyParts);
    auto chosen = [&](const CommandTable::Entry& entry) { return only.isEmpty() || only.contains(QString::fromLatin1(entry.name)); };
    int failures = 0;
    std::vector<Sweep::Outcome> outcomes = Sweep::Run(app, frame, *data, {QStringLiteral("Id")}, messages, bounds, chosen);
    auto wanted = [&](const char* name) { return only.isEmpty() || only.contains(QString::fromLatin1(name)); };
    // Each extra wanted on the data window given, in a process of its own.
    auto runExtras = [&](DataWindow* on, bool twoFactors) {
        for (const Extra& extra : Extras()) {
            if (extra.OnTwoFactors != twoFactors || !wanted(extra.Name)) continue;
            Sweep::Outcome outcome;
            outcome.Name = extra.Name;
            outcome.Caption = extra.Caption;
            outcome.StepCap = cap;
            outcome.SecondsCap = budget;
            app.ChangeFrontDataWindow(on);
            outcomes.push_back(Sweep::RunForked(outcome, limit, [&](Sweep::Outcome& o) {
                frame.show();
                Sweep::Settle();
                const std::size_t said = messages.Sentences.size();
                const double residentBefore = Bench::StatusMegabytes("VmRSS:");
                const QSet<QWidget*> before = Sweep::Windows();
                extra.Act(app, frame, o);
                if (qEnvironmentVariableIsSet("SWEEP_CLOSE") && !o.Taken.empty()) {
                    // Closed as File > Close does; what the window held is given back once the
                    // events its closing posted have run.
                    const double open = Bench::StatusMegabytes("VmRSS:");
                    Sweep::TimedStep(o, frame, [&] { Sweep::CloseNew(before); }, "close");
                    Sweep::Settle();
                    char line[160];
                    std::snprintf(line, sizeof line, "close: resident %.0f MB before, %.0f MB open, %.0f MB after", residentBefore,
                                  open, Bench::StatusMegabytes("VmRSS:"));
                    o.Taken.back().Label = line;
                }
                for (std::size_t i = said; i < messages.Sentences.size(); ++i)
                    o.Said += (i > said ? " / " : "") + messages.Sentences[i];
            }));
        }
    };
    runExtras(data, false);
    // The windows of two factors on the table of two 200-level columns, named TwoFactors200,
    // then the extras on that table.
    bool onTwo = wanted("TwoFactors200");
    for (const Extra& extra : Extras()) onTwo = onTwo || (extra.OnTwoFactors && wanted(extra.Name));
    DataWindow* two = onTwo ? OpenTwoFactors(app, rows) : nullptr;
    if (two && wanted("TwoFactors200")) {
        for (Sweep::Outcome o : Sweep::Run(app, frame, *two, {QStringLiteral("A"), QStringLiteral("B")}, messages, bounds,
                                           [](const CommandTable::Entry& entry) { return kTwoFactorWindows.contains(QString::fromLatin1(entry.name)); })) {
            o.Caption += ", A x B of 200";
            outcomes.push_back(o);
        }
    }
    if (two) runExtras(two, true);
    int steps = 0;
    std::string over; // the steps past a bound, listed at the end
    std::string busyOver; // the steps whose window thread was busy past its bound in one go
    int longSteps = 0;
    for (const Sweep::Outcome& o : outcomes) {
        const bool known = Sweep::kMendedElsewhere.count(o.Name) > 0;
        std::string check = Check(o, seconds, megabytes, limit);
        const bool failed = o.Enabled && check != "ok";
        if (failed && known) check += " (known)";
        else if (failed) ++failures;
        const char* outcome = !o.Enabled ? "-" : o.Opened ? "opened" : "refused";
        std::printf("%-28s %-8s %8.3f %8.3f %8.3f %8.3f %8.3f %8.0f %5d %8.0f  %s%s%s\n", o.Caption.c_str(), outcome, o.Open,
                    o.Slowest, o.Total, o.Processor, o.SlowestProcessor, o.Longest * 1000, o.Steps, o.PeakMB, check.c_str(),
                    o.Said.empty() ? "" : "  said: ", o.Said.c_str());
        double peak = 0;
        for (const Sweep::StepRecord& r : o.Taken) {
            const bool held = r.WindowProcessor > Sweep::BusyProcessorSeconds;
            const char* cursor = held ? "HELD" : "";
            const bool longBusy = r.Longest > Sweep::BusyBoundSeconds;
            std::printf("    %-40s %8.3f s %8.3f cpu %6.0f ms%s %8.0f MB  %s\n", r.Label.c_str(), r.Wall, r.Processor,
                        r.Longest * 1000, longBusy ? " LONG" : "     ", r.PeakMB, cursor);
            if (longBusy) {
                char line[512];
                std::snprintf(line, sizeof line, "  %-34s %-44s %6.0f ms busy in one go, %8.3f s to its result\n", o.Caption.c_str(),
                              r.Label.c_str(), r.Longest * 1000, r.Wall);
                busyOver += line;
                ++longSteps;
            }
            // Memory past the bound is listed at the step that raised the peak past it.
            const bool memory = r.PeakMB > megabytes && r.PeakMB > peak + 1;
            peak = std::max(peak, r.PeakMB);
            if (r.Processor > seconds || memory || held) {
                char line[512];
                std::snprintf(line, sizeof line, "  %-34s %-44s %8.3f cpu %8.3f s %6.0f MB %s%s%s\n", o.Caption.c_str(),
                              r.Label.c_str(), r.Processor, r.Wall, r.PeakMB, r.Processor > seconds ? " SLOW" : "",
                              memory ? " MEMORY" : "", held ? " HELD" : "");
                over += line;
            }
        }
        if (o.Enabled && (o.Signal != 0 || o.CappedAfter >= 0)) over += "  " + o.Caption + ": " + check + "\n";
        steps += o.Steps;
        std::fflush(stdout);
    }
    std::printf("\nsteps past a bound (%.1f s of processor, %.0f MB, or over %.1f s of the window thread's processor):\n%s",
                seconds, megabytes, Sweep::BusyProcessorSeconds, over.empty() ? "  none\n" : over.c_str());
    std::printf("\nsteps whose window thread was busy over %.0f ms in one go (%d):\n%s", Sweep::BusyBoundSeconds * 1000,
                longSteps, busyOver.empty() ? "  none\n" : busyOver.c_str());
    std::printf("%s: %d window(s) past the bounds; %d steps in %.0f s, %d of them busy over %.0f ms in one go\n",
                failures ? "FAIL" : "PASS", failures, steps, static_cast<double>(wall.elapsed()) / 1000.0, longSteps,
                Sweep::BusyBoundSeconds * 1000);
    return failures ? 1 : 0;
}
