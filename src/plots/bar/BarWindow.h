#pragma once
// The categorical plots window (Visualize > Categorical Plots): one categorical variable of
// its data window as a bar chart ("Bar" tab) or as bars or squares whose size follows the
// level counts, optionally split into a grid by a second variable ("Area" tab). Every
// control change, resize step, Swap Axes, activation after an edit and change the data
// window broadcasts redraws the tab shown: DrawPlot reads the choices and hands the counting
// and drawing to a pure step (BarStep.h), beside the window from SnapshotWork::BesideRows
// observations, at once below; the window shows the plot it hands back, only while it is the
// newest drawing of the data as they are, on the one plot of the Bar tab's canvas, which
// both tabs show. The popups are filled when the window opens and never again. A contextual
// click on a canvas pops up Edit > Colour.
#include "plots/bar/BarChoice.h"
#include "plots/bar/BarStep.h"
#include "windowkit/ChildWindow.h"

class BesideWork;
class Canvas;
class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

class BarWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit BarWindow(DataSource& data);
    ~BarWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The fields of the last drawing shown: what it read from the popups, and the levels.
    const BarPlots::Chosen& Fields() const { return chosen_; }

    // The single redraw: reads the popups into the fields and draws the chart of the tab
    // shown (beside the window from SnapshotWork::BesideRows rows; shown when done).
    void DrawPlot() override;
    void _EditSwapAxes_Action();
    // The print handler (no menu item reaches it): the printer dialog, then the chart.
    void _FilePrint_Action();

    // The variable and split by heading, the tab, the shape, the check boxes and whether the
    // bars lie flat.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* PlotPanel = nullptr;
    PlotCanvas* BarChart = nullptr;
    QCheckBox* ProportionBox = nullptr;
    Canvas* AreaCanvas = nullptr;
    QComboBox* AreaMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QCheckBox* StackBox = nullptr;
    QComboBox* GroupMenu = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText1 = nullptr;

    // True: the bar chart lies flat. Kept across tabs and redraws; Swap Axes on the Bar tab
    // inverts it.
    bool PlotHorizontal = false;

    void FillPopups() override;
    void Refresh() override { DrawPlot(); }
    // Every bar, segment and area counts the observations each row stands for.
    bool TakesCounts() const override { return true; }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // VID, KID, GID (and the names) as the popups have them.
    BarPlots::Chosen ReadFields() const;
    // Everything a drawing reads besides the data, the fields read afresh.
    BarPlots::BarChoice Choice() const;
    // Puts a drawing handed back on the tab's canvas, and the Stack box as it asks.
    void ShowDrawn(BarPlots::BarDrawn& drawn, BarPlots::BarTab tab);
    // Shows the controls of the tab selected; the Stack box only while the bar chart asks.
    void ShowPageControls();
    void PlotPanel_Change();

    BarPlots::Chosen chosen_;
    bool stackWanted_ = false;
    // The drawing, beside the window on a large table.
    BesideWork* drawing_ = nullptr;
};
