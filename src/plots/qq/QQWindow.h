#pragma once
// The two-sample plots window (Visualize > Two-Sample Plots): one numeric variable of its
// data window compared between two levels (X and Y) of a group variable, on five tabs that
// draw on one plot: "Q-Q", "Histogram", "Density", "Rank" and "Glimmet". The variable and
// group popups are filled when the window opens; the level popups then and at every change
// of the group, X on the first level and Y on the second. Every popup change, tab change,
// resize, point-size key, Swap Axes (which exchanges the levels), activation after an edit
// and change the data window broadcasts redraws the tab shown.
#include "plots/qq/SampleChoice.h"
#include "plots/qq/TwoSampleStep.h"
#include "windowkit/ChildWindow.h"

class BesideWork;
class Canvas;
class PlotCanvas;
class QComboBox;
class QLabel;
class QTabWidget;

class QQWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit QQWindow(DataSource& data);
    ~QQWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // What the drawings read from the popups now.
    TwoSample::Choice CurrentChoice() const;
    // Draws the tab shown.
    void DrawPlot() override;
    // Refills the level popups from the group chosen: X on the first level, Y on the second
    // (or the only one).
    void ShowValues();
    void _EditSwapAxes_Action();

    // The variable and group by heading, the X and Y levels by label, the tab, the tabs'
    // popups, the bins and bandwidth dragged to and the point size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    // The Glimmet page's placement search tries up to TwoSample::MostTrials places however
    // few rows there are: with a full sample of symbols its step counts as long.
    double StepWork() const override;

public:

    // Dragging up or down on the histogram: ten pixels a bin, from 1 to 30 bins.
    void HistogramCanvas_MouseDown(int x, int y);
    void HistogramCanvas_MouseDrag(int x, int y);
    void HistogramCanvas_MouseUp(int x, int y);
    // Dragging up or down on the densities: five pixels a unit of the bandwidth divisor,
    // from 4 to 150.
    void DensityCanvas_MouseDown(int x, int y);
    void DensityCanvas_MouseDrag(int x, int y);
    void DensityCanvas_MouseUp(int x, int y);
    // A click selects the rows of the symbols whose centres lie within 6 pixels (Manhattan).
    void GlimmetCanvas_MouseUp(int x, int y);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* StaticText1 = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* GroupMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* XMenu = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* YMenu = nullptr;
    QTabWidget* PlotPanel = nullptr;
    PlotCanvas* Matrix = nullptr;
    Canvas* HistogramCanvas = nullptr;
    QLabel* BinsText = nullptr;
    Canvas* DensityCanvas = nullptr;
    QLabel* BandwidthText = nullptr;
    QLabel* KernelText = nullptr;
    QComboBox* KernelMenu = nullptr;
    QLabel* MsgText = nullptr;
    Canvas* RankCanvas = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* SmirnovMenu = nullptr;
    Canvas* GlimmetCanvas = nullptr;
    QLabel* MultiplierText = nullptr;
    QLabel* StaticText8 = nullptr;
    QComboBox* ShapeMenu = nullptr;

    // Draws beside the window from BesideRows rows (or a full Glimmet search), at once below.
    static constexpr int BesideRows = 50000;
    BesideWork* drawing_ = nullptr;

    // Whether a histogram with values has chosen the default bin count.
    bool binsChosen_ = false;
    double BinSlider = -1; // the Histogram tab's bin count; -1 until it is chosen
    double OldBinSlider = 0; // BinSlider at the press that starts a drag
    int SX = 0, SY = 0;      // where that press was, in canvas pixels
    double Bandwidth = 10;   // the Density tab's bandwidth divisor
    double OldBandwidth = 0; // Bandwidth at the press that starts a drag

    void FillPopups() override;
    // Every page takes the counts; the Glimmet's symbols stand one per row for its count
    // (a placing at random never invents a symbol).
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override;
    // Brings the levels compared up to the data's (the levels chosen stay chosen), then draws.
    void Refresh() override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void ShowPageControls();
    void PlotPanel_Change();
    void GroupMenu_Change();
    // Shows a drawing the step handed back: its plot on the tab's canvas, its figures below.
    void ShowDrawn(TwoSample::Drawn& drawn);
    Canvas* ShownCanvas() const;
    double DraggedBins(int y) const;
    double DraggedBandwidth(int y) const;
    // A press that starts a drag: its point kept, the value dragged from returned.
    double Pressed(int x, int y, double value);
    // A drag event away from the press point sets the field and redraws.
    void DragTo(int x, int y, double& field, double value);
};
