#pragma once
// The compare groups window (Analyze > Compare Groups): one continuous variable of its data
// window across the levels of a categorical one. With two levels, the two-sample t test
// ("t") and the rank-sum test ("Wilcoxon"); with another number those pages say why they
// show nothing ("The t test compares two groups; feed has 6."), and their greyed options
// say it as their tooltips; always the one-way analysis of variance
// ("ANOVA"), pairwise intervals of differences of level means ("CI") and the Kruskal-Wallis
// test. Every popup change and broadcast change recomputes everything, and so does an
// activation after the data changed; an activation over unchanged data and showing another
// tab compute nothing. The intervals list every pair up to Inference::MaxPairs, their rows
// made as they are read; past that the list says so. On large data the comparisons run beside
// the window (SnapshotWork), the pages showing the last ones meanwhile. Edit > Copy copies
// the tab showing.
#include "data/EditsData.h"
#include "windowkit/ChildWindow.h"

#include <QStringList>

#include <vector>

class BesideWork;
class DataModel;
class QComboBox;
class QLabel;
class QTabWidget;
class ReportBox;

class CompareGroupsWindow final : public ChildWindow, private EditsData {
    Q_OBJECT
public:
    explicit CompareGroupsWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the variable, the group, the page, the level whose ranks are summed and
    // the options) as one value, and taken back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Reads the two variables and runs the comparisons that apply.
    void CompareGroups();

private:
    // Every figure takes each row as its count of observations.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void Refresh() override { CompareGroups(); }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The categorical variable the group popup names (its index from 1), 0 for none.
    int ChosenGroup() const;
    // Lists the group's levels in the rank-sum popup, the first chosen.
    void FillSumMenu();
    // The comparisons asked for, computed from the variables' part of the data, and shown.
    struct Options;
    struct Comparison;
    static Comparison Compare(const DataModel& data, const Options& options);
    void ShowComparison(const Comparison& comparison);

    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* GroupMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QTabWidget* MethodPanel = nullptr;
    ReportBox* ANOVABox = nullptr;
    QComboBox* DFMenu = nullptr;
    QComboBox* AlternativeMenu = nullptr;
    QComboBox* SumMenu = nullptr;
    QComboBox* TiesMenu = nullptr;
    QLabel* RSText = nullptr;
    ReportBox* CIBox = nullptr;
    QComboBox* MultipleMenu = nullptr;
    QComboBox* WAlternativeMenu = nullptr;
    QLabel* ResultsText = nullptr;
    QLabel* WilcoxonText = nullptr;
    QLabel* KWText = nullptr;

    // The level means of the last analysis of variance, by level code from 1.
    std::vector<double> Means{0.0};
    int vid = 0;
    int gid = 0;
    double ResidualStandardDeviation = 0;
    BesideWork* working_ = nullptr; // the comparisons' computation, beside the window on large data
};
