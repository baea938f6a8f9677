#pragma once
// The factor plots window (Visualize > Factor Plots): a response against the factors of
// the data set. The Factors tab shows the sorted level means of every factor side by side;
// the Effects tab the response split by the main factor as jittered dots with the level
// means, optionally ordered by mean and with interval bars, or, while the data window colours
// by a categorical variable, the means of both factors' cells. Both tabs draw into one plot,
// so Edit > Copy and File > Save take the tab showing. Dragging up or down on the effects
// plot or turning the wheel changes the jitter, a click selects the rows under the pointer,
// a contextual click pops up Edit > Colour, and the digit, "+" and "-" keys set the point size.
// From SnapshotWork::BesideRows rows every drawing runs beside the window (BesideWork), which
// shows the plot it hands back, only while it is the newest and its data unchanged.
#include "plots/effects/EffectsStep.h"
#include "plots/effects/SlotLayout.h"
#include "windowkit/ChildWindow.h"

#include <memory>

class BesideWork;
class Canvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

class EffectsWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit EffectsWindow(DataSource& data);
    ~EffectsWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Draws the tab showing from the data and choices as they are now (beside the window
    // from SnapshotWork::BesideRows rows; shown when done).
    void DrawPlot() override;

    // The effects canvas's gestures, at canvas pixels.
    void EffectsPlot_MouseDown(int x, int y);
    void EffectsPlot_MouseDrag(int x, int y);
    void EffectsPlot_MouseUp(int x, int y);
    // A wheel turn of `steps` (positive raises the jitter).
    void EffectsPlot_MouseWheel(int steps);
    // The typed text of a key: a digit, "+" or "-" sets the point size and redraws; any
    // other key, and a key without text, changes nothing.
    void Event_KeyDown(const QString& key);

    // The response, the main factor, the tab, the order, the bars, the jitter and the point
    // size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

private:
    void FillPopups() override;
    // Every figure takes the counts (the means, their bars and the counts under the slots);
    // the Effects tab's jittered dots stand one per row for its count.
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override { return EffectsTab(); }
    void Refresh() override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;
    void PlotPanel_Change();
    void ShowEffectsControls(bool on);
    bool EffectsTab() const;
    // The choices a drawing reads, read from the controls.
    Effects::EffectsDrawing Drawing() const;
    // Shows a drawing handed back: its plot on its tab's canvas, its slots kept.
    void ShowDrawn(Effects::EffectsDrawn& drawn, bool effectsTab);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The jitter (0 to 50), the last plain press and the jitter at that press.
    int JitterSlider = 25;
    int SY = 0;
    int OldJitterSlider = 0;
    int SX = 0;

    QTabWidget* PlotPanel = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* MainText = nullptr;
    QComboBox* GroupMenu = nullptr;
    Canvas* FactorsCanvas = nullptr;
    Canvas* EffectsPlot = nullptr;
    QCheckBox* OrderBox = nullptr;
    QLabel* BarText = nullptr;
    QComboBox* BarMenu = nullptr;

    std::unique_ptr<PlotClass> plot_;  // the drawing shown
    Effects::SlotLayout slots_; // of the Effects tab's last drawing
    BesideWork* drawing_ = nullptr;
    bool pressed_ = false;
};
