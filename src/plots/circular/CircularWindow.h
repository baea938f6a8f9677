#pragma once
// The circular plot window (Visualize > Circular Plot): one numeric variable of its data
// window wrapped onto a circle of a typed modulus, each value a point at its angle clockwise
// from the top, with one summary chosen in ShowMenu: none, the mean direction, a circular
// kernel density or a rose histogram. Dragging on the canvas moves two sliders: left/right the
// histogram's sectors and the density's bandwidth, up/down the points' radial jitter. Every
// change ends in DrawPlot, which takes the choices as one value and a part of the model and
// hands them to one step (CircularStep.h): the values gathered afresh and everything drawn
// and rendered off screen, beside the window from BesideRows rows, at once below; the window
// shows the plot it hands back, only while no newer drawing or change of the data has started.
#include "windowkit/ChildWindow.h"

namespace Circular {
struct CircularChoice;
struct CircularDrawn;
}
class BesideWork;
class PlotCanvas;
class PlotClass;
class QComboBox;
class QLabel;
class QLineEdit;

class CircularWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit CircularWindow(DataSource& data);
    ~CircularWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // From this many rows in the data the drawing runs beside the window.
    static constexpr int BesideRows = 50000;

    // The whole redraw (beside the window from BesideRows rows; shown when done).
    void DrawPlot() override;

    // Point-size keys: a digit sets the point size, "+" and "-" step it within 0 to 12, each
    // followed by a redraw; any other key, and a key without text, changes nothing. Returns
    // false for every key.
    bool Event_KeyDown(const QString& key);
    // A plain press records the press point and the sliders; a release on the very pixel of
    // the press restores them and selects the rows of the points within Manhattan distance 4;
    // a drag sets both sliders from the travel since the press (100 pixels span 0 to 1) and
    // redraws. The contextual click never reaches these (ContextualColourMenu).
    void PlotCanvas_MouseDown(int x, int y);
    void PlotCanvas_MouseDrag(int x, int y);
    void PlotCanvas_MouseUp(int x, int y);

    // The variable by heading, the modulus as typed, the summary and kernel, the two sliders
    // and the point size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillPopups() override;
    // The rose, the density and the directions weigh each row by its count; the points,
    // placed at random about the circle, stand one per row for its count.
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override { return true; }
    void Refresh() override { DrawPlot(); }
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The choices of a drawing as the controls and sliders stand.
    Circular::CircularChoice Choice() const;
    // Shows a drawing handed back.
    void ShowDrawn(Circular::CircularDrawn& drawn);
    void ShowMenu_Change();
    // Shows the kernel popup while the density is the summary.
    void ShowKernelMenu();
    void SetSliders(int x, int y);

    // ---- Controls, by their designed names ----
    QLabel* StaticText1 = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* ModulusField = nullptr;
    ::PlotCanvas* PlotCanvas = nullptr; // owns the window's plot
    QLabel* BinsText = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* ShowMenu = nullptr;
    QLabel* MsgText = nullptr;
    QLabel* KernelText = nullptr;
    QComboBox* KernelMenu = nullptr;

    // The drawing running beside the window.
    BesideWork* drawing_ = nullptr;

    // ---- Drag state ----
    int SX = 0; // the last plain press on the canvas
    int SY = 0;
    double XSlider = 0; // 0 to 1: sectors and bandwidth
    double YSlider = 0; // 0 to 1: jitter
    double OldXSlider = 0; // the sliders at that press
    double OldYSlider = 0;
    bool pressed_ = false; // a plain press started the drag under way
};
