#pragma once
// The bivariate plots window (Visualize > Bivariate Plots): two numeric variables of its data
// window, each optionally transformed, as a scatterplot in the observation colours with one
// fitted curve per colour group and its band ("Scatter" tab), or as a two-dimensional kernel
// density ("Density" tab). Both tabs draw on the one plot of ScatterCanvas. Dragging on either
// canvas moves the two sliders that steer the smoothing; a click without movement on the
// scatter canvas selects the rows of the points under it.
//
// Every change ends in DrawScatterPlot, which takes the choices as one value and a part of the
// model and hands them to one step (ScatterStep.h): beside the window from
// SnapshotWork::BesideRows observations, at once below; the window shows the plot it hands
// back, only while it is the newest drawing and the data have not changed since.
#include "plots/scatter/Bootstrap.h"
#include "plots/scatter/FitCurve.h"
#include "plots/scatter/ScatterStep.h"
#include "windowkit/ChildWindow.h"

#include "density/Grid.h"

class BesideWork;
class Canvas;
class PlotClass;
class PlotCanvas;
class QComboBox;
class QLabel;
class QTabWidget;

class ScatterWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit ScatterWindow(DataSource& data);
    ~ScatterWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Draws the tab that is showing (beside the window on a large table; shown when done).
    void DrawScatterPlot();
    // The joint confidence region of the untransformed line's intercept and slope; no tab
    // reaches it, and it leaves the plot undisplayed.
    void DrawJointCI();

    // The canvases' mouse events in canvas pixels; a contextual press pops up Edit > Colour.
    bool MouseDown(int x, int y, bool contextual);
    void ScatterMouseDrag(int x, int y);
    void ScatterMouseUp(int x, int y);
    void DensityMouseDrag(int x, int y);
    void DensityMouseUp(int x, int y);
    // A key with its text, its Qt key code and whether Command (Ctrl) is held; consumes none.
    bool Event_KeyDown(const QString& key, int code, bool command);

    void DrawPlot() override { DrawScatterPlot(); }

    // Both variables by heading and their transforms, the tab, the curve, its intervals, what
    // the density shows, the two sliders and the point size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Every resizing step redraws the tab at the canvas's new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    using Tab = ScatterCurves::ScatterTab;
    using DensityShow = ScatterCurves::DensityShow;
    DensityShow ShownDensity() const;
    // The names the tabs' and popups' choices are kept by (ScatterChoices.cpp).
    struct ChoiceNames;

    // Controls, by their designed names.
    QLabel* StaticText1 = nullptr;
    QComboBox* YVariableMenu = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* YTransformMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* XVariableMenu = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* XTransformMenu = nullptr;
    QTabWidget* PlotPanel = nullptr;
    PlotCanvas* ScatterCanvas = nullptr;
    QLabel* AlphaText = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* Curve = nullptr;
    QLabel* BandwidthText = nullptr;
    QLabel* IntervalsText = nullptr;
    QComboBox* IntervalsMenu = nullptr;
    Canvas* DensityCanvas = nullptr;
    QLabel* MsgText = nullptr;
    QLabel* DensityText = nullptr;
    QComboBox* DensityMenu = nullptr;

    // The drag state: both sliders 0 to 1, 0.5 after opening; their values and the pointer at
    // the last press on either canvas.
    double XSlider = 0.5;
    double YSlider = 0.5;
    double OldXSlider = 0;
    double OldYSlider = 0;
    int SX = 0;
    int SY = 0;
    // The Density tab's cached transforms are stale; the times they were made so, which a
    // drawing started before the last must not make fresh again.
    bool UpdateDensity = false;
    unsigned densityStaled_ = 0;
    // All plotted x are equal: no curve, and Curve and IntervalsMenu disabled.
    bool ZeroXVariability = false;
    ScatterCurves::BootstrapCurves BootstrapCurves;
    KernelDensityEstimation::Grid kTransformDensity;
    KernelDensityEstimation::Grid kTransformColourDensity;

    Tab ShownTab() const;
    ScatterCurves::FitCurve ChosenCurve() const;
    // Both tabs take the counts: a curve, its band and the density are those of the table with
    // each row repeated its count times (PairCounts.h); the Scatter tab draws each row once as
    // a point that stands for its count.
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override;
    // The curve item `item` of the Fit Curve popup stands for.
    static ScatterCurves::FitCurve CurveAt(int item);

    void FillPopups() override;
    // A change the data window announces (or the data edited meanwhile) makes the density
    // caches stale.
    void Refresh() override
    {
        StaleDensity();
        DrawScatterPlot();
    }
    void StaleDensity()
    {
        UpdateDensity = true;
        ++densityStaled_;
    }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void VariableChanged();
    void CurveChanged();
    void ShowTabControls();
    void SetSliders(int x, int y, double divisor);
    // The slider update of a drag or release that follows a press; false when none follows.
    bool Drag(int x, int y, double divisor);
    // Everything a drawing reads besides the data, read from the controls now.
    ScatterCurves::ScatterChoice Choice() const;
    // Puts a drawing of tab on that tab's canvas and its read-outs in the labels; the density
    // transforms it used are kept unless StaleDensity ran since it began (stale: the count then).
    void ShowDrawn(ScatterCurves::ScatterDrawn& drawn, ScatterCurves::ScatterTab tab, unsigned stale);

    bool plotMade_ = false;
    BesideWork* drawing_ = nullptr;
    bool pressFollowed_ = false;
};
