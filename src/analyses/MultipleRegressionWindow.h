#pragma once
// The multiple regression window (Analyze > Multiple Regression): one continuous response on
// the ticked terms of a model list (the constant, the other variables, indicators of levels,
// and products composed with the add button). Four pages: the model list with the
// estimates ("Model"), the coefficient table with S, R-squared and the partial F test
// against a nested earlier fit ("t"), the analysis of variance ("ANOVA"), and the intervals
// at chosen term values ("PI"). Every tick, added term, exchanged level and change of
// response refits, and so does a change of the data, once told or at the next activation,
// when the data differ from those of the fit; a term that is a linear combination of the terms
// before it is named as not estimable and the rest are fitted. Edit > Copy copies the page
// showing. A fit of many cases runs beside the window (BesideWork): the design is taken there
// from a snapshot of the columns the terms and the response read (ModelTerms::DesignData) and
// fitted (Regression::FitTerms); a refit, an edit of the data, Cancel or Esc stops the fit
// before, and a fit of data or terms since changed is never shown.
#include "analyses/MultipleFitStep.h"
#include "analyses/MultipleRegressionReport.h"
#include "analyses/ResidualSeries.h"
#include "model/ModelClass.h"
#include "data/EditsData.h"
#include "model/ModelFactors.h"
#include "windowkit/ChildWindow.h"

#include <optional>
#include <vector>

class BesideWork;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class ReportBox;
class TermListBox;
class TermListPanel;

class MultipleRegressionWindow final : public ChildWindow, private EditsData {
    Q_OBJECT
public:
    explicit MultipleRegressionWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The work of a fit, observations x (terms^2 + 30), from which it runs beside the window
    // (some milliseconds of it). Smaller fits are shown at once, without a thread's round trip.
    static constexpr double BesideFitWork = 5e6;

    // Rebuilds the model list for the chosen response, nothing ticked.
    void MakeVariableList();
    // Refits the ticked terms and rewrites every page (once the fit beside the window ends).
    void ShowRegression();
    // The values of the composed terms from their factors, into the X column.
    void UpdateCurrentValues();
    // The intervals at the current term values.
    void ShowCI();
    // What Edit > Residuals hands over: the last complete fit's values by row.
    ResidualSeries ResidualRows() const;
    // Columns were inserted or deleted: the popups and the terms list follow their columns.
    void ColumnsMoved(const ColumnMove& move) override;

    // The response, the terms list (analyses/TermChoices.h) and the page.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    // Each case stands for its row's count of observations.
    bool TakesCounts() const override { return true; }
    // What the partial F test compares with: the last complete fit, by structure.
    struct FitReference {
        std::vector<std::vector<TermFactor>> Terms; // each product sorted
        int Response = 0;
        std::vector<int> Cases;
        std::vector<double> Y;
        std::vector<double> Counts; // each case's, empty without counts
        bool Constant = false;
        int Rank = 0; // the terms estimated
        double SSR = 0;
    };

    void FillPopups() override;
    // The model list as the data stand (ticks and typed values kept), then a refit.
    void Refresh() override;
    // The model list afresh from the data, the user's choices kept.
    void FollowData();
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    bool XBox_CellClick(int row, int column);
    void XBox_CellTextChange(int row, int column);
    void SetXCell(int row, double value);
    // The pages emptied, as while a fit runs.
    void ClearPages();
    // Shows the fit of the model of the latest refit, outcome of its step.
    void ShowFit(Regression::FitOutcome& outcome);
    void ShowTerms(const Regression::MultipleFit& fit);
    // After the user's Cancel: the terms list shows the estimates of the fit the pages show.
    void ShowEstimatesAgain();
    // The reference of a fit: its cases, responses and counts moved from outcome.
    FitReference Reference(double SSR, int rank, Regression::FitOutcome& outcome) const;
    std::optional<Regression::PartialChange> ChangeFrom(const FitReference& now) const;
    void CopyPage() const;

    std::optional<FitReference> previous_;

    QComboBox* YVariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QTabWidget* OutputPanel = nullptr;
    ReportBox* ANOVABox = nullptr;
    QPlainTextEdit* ResultsField = nullptr;
    TermListBox* TBox = nullptr;
    TermListBox* XBox = nullptr;
    TermListBox* CIBox = nullptr;
    QLabel* RegressionText = nullptr;
    // Never shown: the partial F test against the mean square of every row of the list.
    QCheckBox* TypeSSQ = nullptr;

    // The rows of the model list, with their ticks and prediction values, and the list.
    TermListPanel* Terms = nullptr;
    // The model of the fit the pages show.
    ModelClass model;
    // That fit's estimates by row of the terms list (empty without one).
    std::vector<QString> shownEstimates_;
    BesideWork* fitting_ = nullptr; // the fit running beside the window
    // The last complete fit, and its values by observation of the data window (from 1).
    std::optional<Regression::MultipleFit> Fit;
    std::vector<int> FitRows; // the model-list row of each term of Fit, from 0
    std::vector<double> Fits{0.0};
    std::vector<double> Residuals{0.0};
    std::vector<double> Leverages{0.0};
    std::vector<bool> Present{false};
};
