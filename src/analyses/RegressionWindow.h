#pragma once
// The regression window (Analyze > Regression): one continuous response on one continuous
// predictor, fitted by a polynomial of degree one to four or by the line through the origin.
// Three pages: the coefficient table with the fitted equation and residual error ("Fit"),
// the prediction at a typed predictor value ("Predict") and the analysis of variance with
// R-squared ("ANOVA"). Every popup change, activation and broadcast refits from scratch, on
// large data beside the window (SnapshotWork), the pages showing the last fit meanwhile;
// typing a predictor value only rewrites the prediction from the fit showing. Edit > Swap
// Axes exchanges the two variables; Edit > Copy copies the page showing.
#include "analyses/ResidualSeries.h"
#include "numerics/RegressionSolution.h"
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"

#include <optional>

class BesideWork;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class ReportBox;

class RegressionWindow final : public ChildWindow, private EditsData {
    Q_OBJECT
public:
    explicit RegressionWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Refits the chosen pair and rewrites every page.
    void SingleRegression();
    // Rewrites the prediction from the typed value and the current fit.
    void ShowPrediction();
    // The fitted values and residuals of the current fit on every row of the data window that
    // has both values (inside the slice or not); nothing present without a fit.
    ResidualSeries Residuals() const;

    // The pair, the fit, the page and the value typed to predict at (windowkit/WindowChoices.h).
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    // Every figure takes each row as its count of observations.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void Refresh() override { SingleRegression(); }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void CopyPage() const;
    void SwapAxes();

    // A fit made from the data and its report; shows it and keeps what prediction and the
    // residuals read.
    struct Fitted;
    void ShowFit(Fitted& fitted);
    BesideWork* working_ = nullptr; // the fit, beside the window on large data

    QTabWidget* MethodPanel = nullptr;
    ReportBox* ANOVABox = nullptr;
    QLabel* RSText = nullptr;
    QLabel* PredictText = nullptr;
    QLineEdit* PredictField = nullptr;
    ReportBox* FitBox = nullptr;
    QLabel* SText = nullptr;
    QPlainTextEdit* PredictionField = nullptr;
    QLabel* FitText = nullptr;
    QComboBox* ResponseMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* PredictorMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* FitMenu = nullptr;

    // The pair of the fit showing (numeric variable indices) and the fit: none before the
    // first fit and after a run that could not fit, so that nothing is ever predicted or
    // handed over from another pair's fit (nor while the popups name a pair being fitted).
    int pid = 0;
    int rid = 0;
    std::optional<RegressionSolution> Solution;
    QString OldPredictor;
};
