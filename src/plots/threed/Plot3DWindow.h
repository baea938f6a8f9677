#pragma once
// The trivariate plots window (Visualize > Trivariate Plots): three numeric variables of its
// data window, each optionally transformed, as a cloud of points in perspective inside a cube
// that the user turns by dragging, with an optional least-squares surface as a wire mesh
// ("Scatter" tab), or as a plane of two of them on which the third shows as bubbles or dial
// hands ("Bubble" tab). Both tabs draw on the one plot of Plot3DCanvas, so Copy and Save take
// the tab drawn last. Every change ends in DrawPlot, which reads the choices as one value and
// hands them to one step (Plot3DStep.h), beside the window from SnapshotWork::BesideRows rows
// and at once below; the window shows the plot it hands back, only while it is the newest.
// The cases and surface of the last drawing are kept, so that a turn of the cube, a resize or
// the other tab only projects and draws. The popups are filled once, at opening.
#include "windowkit/ChildWindow.h"

#include "numerics/Matrix.h"
#include "plot/ViewThreeD.h"

#include <memory>
#include <optional>

class BesideWork;
class Canvas;
class PlotCanvas;
class QComboBox;
class QLabel;
class QTabWidget;

namespace ThreeD {
struct Plot3DCases;
struct Plot3DChoice;
struct Plot3DDrawn;
struct Plot3DSurface;
}

class Plot3DWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit Plot3DWindow(DataSource& data);
    ~Plot3DWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The redraw of the tab shown (beside the window from SnapshotWork::BesideRows rows;
    // shown when done).
    void DrawPlot() override;

    // The canvases' plain presses, drags and releases, in canvas pixels.
    bool Plot3DCanvas_MouseDown(int x, int y);
    void Plot3DCanvas_MouseDrag(int x, int y);
    void Plot3DCanvas_MouseUp(int x, int y);
    bool BubbleCanvas_MouseDown(int x, int y);
    void BubbleCanvas_MouseDrag(int x, int y);
    void BubbleCanvas_MouseUp(int x, int y);
    // The point-size keys, on the Scatter tab only; true (consumed) for every key there.
    bool Event_KeyDown(const QString& key);

    // The caption of the tab shown.
    QString CurrentTab() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Every resizing step redraws at the canvas's new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillPopups() override;
    void Refresh() override { DrawPlot(); }
    // Both tabs take the counts: the points and bubbles each row drawn once, standing for its
    // count; a fitted surface weighs each row as its count (ResponseSurface.h).
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override { return true; }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void PlotPanel_Change();
    void ShowTabControls();
    // The view turned by the travel since the press: one radian per 30 pixels.
    void TurnView(int x, int y);
    // Everything the drawing reads besides the data, as the controls stand.
    ThreeD::Plot3DChoice Choice();
    // Shows a drawing handed back.
    void ShowDrawn(ThreeD::Plot3DDrawn& drawn);
    // "Ln(Height)"; the variable's name alone for "None".
    QString AxisTitle(const QComboBox* variable, const QComboBox* transform) const;

    // The Scatter tab's view: the committed angles Theta and Phi, and the sines and cosines
    // the projection uses (set afresh at every drag event); centre and magnification follow
    // the canvas at every redraw.
    ViewThreeD View;
    // The last plain press on either canvas, in canvas pixels.
    int SX = 0;
    int SY = 0;
    // The grid of the last surface fitted; nothing in a new window and after a fit that the
    // cases do not determine.
    std::optional<Matrix> ScatterDensity;
    // The cases and the surface of the last drawing shown, which the next one reuses while
    // its choice of variables and the data stand.
    std::shared_ptr<const ThreeD::Plot3DCases> cases_;
    std::shared_ptr<const ThreeD::Plot3DSurface> surface_;
    BesideWork* drawing_ = nullptr;
    // The Bubble tab's bubble size and hand length, 0 to 1, and its value at the last press.
    double XSlider = 0.5;
    double OldXSlider = 0;

    // ---- Controls, by their designed names ----
    QTabWidget* PlotPanel = nullptr;
    PlotCanvas* Plot3DCanvas = nullptr; // owns the window's plot, which both tabs draw on
    QLabel* StaticText10 = nullptr;
    QComboBox* ScatterFitMenu = nullptr;
    Canvas* BubbleCanvas = nullptr;
    QLabel* StaticText13 = nullptr;
    QComboBox* BubbleMenu = nullptr;
    QComboBox* YVariableMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* XVariableMenu = nullptr;
    QComboBox* ZVariableMenu = nullptr;
    QLabel* StaticText3 = nullptr;
    QComboBox* YTransformMenu = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* XTransformMenu = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText8 = nullptr;
    QComboBox* ZTransformMenu = nullptr;

    bool plotMade_ = false;
};
