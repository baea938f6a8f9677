#pragma once
// The logistic regression window (Analyze > Logistic Regression): a categorical response
// of its data window, one of its levels counted as success, fitted on the terms ticked in a
// terms list (variables, indicator levels, and the squares and products the user adds).
// Five pages: the terms with their estimates, the Wald table, the likelihood report, the
// log-odds, odds and probability at chosen term values with their intervals, and the
// fitted probability against one predictor. Every change that can alter the fit refits;
// an activation refits only when the data changed since; changing a term value recomputes
// the intervals and the plot from the stored fit. Edit > Copy copies what the page shown holds.
// A fit of many cases runs beside the window (BesideWork): the design is taken there from
// a snapshot of the columns the terms read (ModelTerms::DesignData), the Newton steps run
// with the step and its deviance shown, and a change that refits, an edit of the data, or
// Cancel stops the fit before; a fit of data since changed is never shown.
#include "analyses/LogisticFit.h"
#include "model/ModelFactors.h"
#include "windowkit/ChildWindow.h"

#include <memory>
#include <optional>
#include <vector>

class BesideWork;
class Matrix;
class ModelClass;
class PlotCanvas;
class TermListPanel;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

class LogisticWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit LogisticWindow(DataSource& data);
    ~LogisticWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    enum Page { ModelPage, WaldPage, LikelihoodPage, CIPage, PlotPage };

    // The work of a fit, observations x (terms^2 + 30), from which it runs beside the window:
    // about 5 ms of a Newton step. Smaller fits are shown at once, without a thread's round trip.
    static constexpr double BesideFitWork = 5e6;

    // The computation: one whole fit, the term values of composed rows, the interval table
    // and the plot.
    void ShowRegression();
    void UpdateCurrentValues();
    void ShowCI();
    void ShowPlot();

    // The handlers of the X list, as the user reaches them (row and column from 0).
    void XBox_CellTextChange(int row, int column);
    void XBox_CellClick(int row, int column);
    // Columns were inserted or deleted: the popups and the terms list follow their columns.
    void ColumnsMoved(const ColumnMove& move) override;

    // The response, the success level, the terms list (analyses/TermChoices.h), the page and
    // the term the plot is drawn against.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Edit > Copy: the list, text or picture of the page shown (the window has no one report
    // list to copy).
    void CopyPlot() override;

private:
    // Each case counts as the data set's counts say (glm's prior weights).
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    // Brings the success levels and the terms list up to the data's (the level chosen, the
    // ticks and the typed values kept), then fits again.
    void Refresh() override;

    void YVariableMenu_Change();
    void ShowPageControls();
    // Rebuilds the terms list for the chosen response and shows it.
    void MakeVariableList();
    void ClearPlot();
    // What the step beside the window gives: no report when no case has every term.
    struct LogisticDesignFit {
        std::optional<Logistic::FitReport> Report;
        Logistic::FitKey Key;
    };
    // Empties every page of results, as while a fit runs.
    void ClearPages();
    // Shows a fit of the terms' rows (in the order of the fit's terms) keyed as key.
    void ShowFit(Logistic::FitReport& report, const std::vector<int>& rows, const Logistic::FitKey& key);
    // After the user's Cancel, once the controls are back on the choices that made the fit
    // shown before: that fit, shown again on the terms list as it now stands.
    void ShowFitAgain();
    // The term values of the current model, from index 1.
    std::vector<double> TermValues() const;
    // The terms list row of term t (from 1) of the current fit.
    int TermRow(int t) const;
    // The column of the response; 0 when none.
    int ResponseColumn() const;
    // The Success popup's item of the response's most frequent level (the first of equal
    // counts), which it shows until the user chooses another.
    int DefaultSuccessItem() const;
    // The plot's predictor as the user chose it, kept by its factors through every refit;
    // the XVariableMenu item that shows it, the first when it is not offered.
    void KeepPlotTerm();
    // The factors of the term the plot is drawn against; none while it offers none.
    std::optional<std::vector<TermFactor>> PlottedTerm() const;
    int PlotTermItem() const;

    int response_ = 0; // the response's categorical index; 0 when none
    TermListPanel* terms_ = nullptr;   // the candidate terms (the constant always in) and their list
    std::vector<int> termRows_{0};     // the terms list row of each term of the current fit
    std::vector<int> plotVariable_{0}; // the term of each XVariableMenu item, from index 1
    std::optional<RegressionSolution> solution_; // the last fit that gave estimates
    // The fit shown (its report as the step gave it, each term's factors and its key), kept
    // for ShowFitAgain: a fit starting empties the pages, and the controls' going back
    // rebuilds the terms list. None while no fit shows.
    struct ShownFit {
        Logistic::FitReport Report;
        std::vector<std::vector<TermFactor>> Terms;
        Logistic::FitKey Key;
    };
    std::optional<ShownFit> shownFit_;
    std::optional<Logistic::PreviousFit> previous_;
    bool plotChoices_ = false; // XVariableMenu has items to offer
    std::vector<TermFactor> plotTerm_; // the factors of the term chosen to plot against; none: the first
    BesideWork* fitting_ = nullptr; // the fit running beside the window

    QLabel* StaticText1 = nullptr;
    QComboBox* YVariableMenu = nullptr;
    QLabel* ShowText = nullptr;
    QComboBox* ShowMenu = nullptr;
    QTabWidget* TabPanel1 = nullptr;
    ReportBox* WaldBox = nullptr;
    QPlainTextEdit* ResultsField = nullptr;
    ReportBox* XBox = nullptr;
    ReportBox* CIBox = nullptr;
    PlotCanvas* LogisticCanvas = nullptr;
    QLabel* XVariableText = nullptr;
    QComboBox* XVariableMenu = nullptr;
};
