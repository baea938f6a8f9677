#pragma once
// The continuous variable window (Analyze > Continuous): tests a hypothesised centre of one
// continuous variable of its data window by the one-sample t test with its interval, the
// exact sign test, the signed-rank test and the exact sign-flip test, one tab each. Every
// activation, every change of the variable, the alternative or the hypothesis text (each
// keystroke) and every change the data window broadcasts recompute all four from scratch,
// on large data beside the window (SnapshotWork); switching tabs computes nothing. Edit > Copy copies the text of the tab showing.
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"

class BesideWork;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class ContinuousWindow final : public ChildWindow, private EditsData {
    Q_OBJECT
public:
    explicit ContinuousWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the variable, the page, the hypothesis and the alternative) as one
    // value, and taken back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Recomputes the four tabs; does nothing while AllowPlot is false.
    void ShowAnalysis();

private:
    // Every test takes each row as its count of observations.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void Refresh() override { ShowAnalysis(); }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // Shows the four tests computed and keeps what the residuals need.
    struct Tests;
    void ShowTests(const Tests& tests);
    // A result text filling its own tab.
    QLabel* AddResultTab(const QString& caption);
    // True when the tests showing had values: only then are there residuals to hand over.
    bool analysed_ = false;
    BesideWork* working_ = nullptr; // the tests' computation, beside the window on large data

    QTabWidget* MethodPanel = nullptr;
    QLabel* SignText = nullptr;
    QLabel* ResultsText = nullptr;
    QLabel* SRText = nullptr;
    QLabel* FisherText = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* AlternativeMenu = nullptr;
    QLabel* StaticText6 = nullptr;
    QLineEdit* NullField = nullptr;
    // Never shown: the grid size and timing of the last sign-flip test.
    QLabel* TimeText = nullptr;

    // The mean and standard deviation of the last computation that had a value; 0 before.
    double SingleMean = 0;
    double ResidualStandardDeviation = 0;
};
