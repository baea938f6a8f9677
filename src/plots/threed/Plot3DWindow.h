#pragma once
// The trivariate plots window (Visualize > Trivariate Plots): three numeric variables of its
// data window, each optionally transformed, as a cloud of points in perspective inside a cube
// that the user turns by dragging, with an optional least-squares surface as a wire mesh
// ("Scatter" tab), or as a plane of two of them on which the third shows as bubbles or dial
// hands ("Bubble" tab). Both tabs draw on the one plot of Plot3DCanvas, so Copy and Save take
// the tab drawn last. Every change ends in DrawPlot; the popups are filled once, at opening.
#include "windowkit/ChildWindow.h"

#include "numerics/Matrix.h"
#include "plot/ViewThreeD.h"

#include <optional>

class Canvas;
class PlotCanvas;
class QComboBox;
class QLabel;
class QTabWidget;

namespace ThreeD {
struct Triples;
enum class SurfaceModel;
}

class Plot3DWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit Plot3DWindow(DataSource& data);
    ~Plot3DWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The redraw of the tab shown.
    void DrawPlot() override;
    // The Scatter tab: axes, path, points and surface.
    void DrawCube();
    // One point of the cloud at cube coordinates, in the colour of the plot's current
    // observation, recorded for selection.
    void DrawPoint(double x, double y, double z);
    // The Bubble tab.
    void DrawBubbles();
    // The grid of the model fitted to the cases over the data's X and Y range, xSteps by
    // ySteps intervals; nothing when the cases do not determine it. Sets the plot's X and Y
    // ranges to the data's.
    std::optional<Matrix> DensityMatrix(ThreeD::SurfaceModel model, const ThreeD::Triples& cases, int xSteps,
                                        int ySteps);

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
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    void PlotPanel_Change();
    void ShowTabControls();
    // The view turned by the travel since the press: one radian per 30 pixels.
    void TurnView(int x, int y);
    ThreeD::Triples ExtractCases();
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
