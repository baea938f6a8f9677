#pragma once
// The statistics window (Summarize > Statistics): one variable of its data window,
// optionally against a By variable, tabulated in a single list box. A categorical variable
// gives its frequency table, or its two-way table against the By variable; a continuous one
// its seventeen numerical summaries, overall or per level of the By variable, or its
// association with a continuous By variable. Three display popups (Show, Calculate Within,
// the association method) appear only where they apply. The table is rebuilt at every
// popup change, every activation and every change the data window broadcasts, on large data
// beside the window (SnapshotWork), the table before showing meanwhile; Edit > Copy copies
// it as text.
#include "analyses/StatsChoice.h"
#include "windowkit/ChildWindow.h"

class BesideWork;
class QComboBox;
class QLabel;
class ReportBox;
class ReportTable;

class StatsWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit StatsWindow(DataSource& data);

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the variable, the By variable and the display popups) as one value, and
    // taken back from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Shows the display popups that apply to the current pair of variables.
    void UpdateMenus();
    // The popups' current choice.
    Stats::Choice CurrentChoice() const;

private:
    // Every figure takes each row as its count of observations.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void RefreshPopups() override { UpdateMenus(); }
    // Rebuilds the table from the popups' current choice.
    void Refresh() override;
    // Shows a table computed (and measured) beside the window.
    void ShowTable(const ReportTable& table);

    // Refills the proportions popup: "Total", then with a By variable the variable's and
    // the By variable's names; "Total" selected.
    void RefillProportionsMenu();

    void VariableMenu_Change();
    void GroupMenu_Change();
    void ShowMenu_Change();

    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* GroupMenu = nullptr;
    ReportBox* StatsBox = nullptr;
    QComboBox* ProportionsMenu = nullptr;
    QLabel* ProportionsText = nullptr;
    QLabel* ShowText = nullptr;
    QComboBox* ShowMenu = nullptr;
    QComboBox* MethodMenu = nullptr;
    BesideWork* working_ = nullptr; // the table's computation, beside the window on large data
};
