#pragma once
// The statistics window (Summarize > Statistics): one variable of the front data window,
// optionally against a By variable, tabulated in a single list box. A categorical variable
// gives its frequency table, or its two-way table against the By variable; a continuous one
// its seventeen numerical summaries, overall or per level of the By variable, or its
// association with a continuous By variable. Three display popups (Show, Calculate Within,
// the association method) appear only where they apply. The table is rebuilt at every
// popup change, every activation and every change the data window broadcasts; Edit > Copy
// copies it as text.
#include "analyses/AnchoredLayout.h"
#include "analyses/StatsChoice.h"
#include "data/ChildWindow.h"

class QComboBox;
class QLabel;
class ReportBox;

class StatsWindow : public ChildWindow {
    Q_OBJECT
public:
    // Builds the controls and opens on the front data window; with none it says "Could not
    // get front data window." and closes.
    explicit StatsWindow(QWidget* parent = nullptr);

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

    // While false the table is not computed: the popups are being filled.
    bool Ready = false;

    // Rebuilds the table from the popups' current choice.
    void ShowStatistics();
    // Shows the display popups that apply to the current pair of variables.
    void UpdateMenus();
    // The popups' current choice.
    Stats::Choice CurrentChoice() const;

    void UpdateWindow() override { ShowStatistics(); }

    // DocumentWindow
    void Event_Activate() override;
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void Open();
    // Refills the proportions popup: "Total", then with a By variable the variable's and
    // the By variable's names; "Total" selected.
    void RefillProportionsMenu();

    void VariableMenu_Change();
    void GroupMenu_Change();
    void ProportionsMenu_Change();
    void ShowMenu_Change();
    void MethodMenu_Change();

    AnchoredLayout layout_{QSize(430, 440)};
};
