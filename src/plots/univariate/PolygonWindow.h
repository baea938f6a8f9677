#pragma once
// The univariate plots window (Visualize > Univariate Plots): one continuous variable of its
// data window, optionally transformed and split by a categorical variable, on five tabs:
// Dot, Histogram, Density, Box and Quantile. Every change (a control, a drag step on a
// canvas, a key, a broadcast of the data window) ends in DrawPlot, which takes the choices
// as one value and a part of the model and hands them to one step (PolygonStep.h): the
// values extracted afresh and the tab in front drawn and rendered off screen, beside the
// window from BesideRows rows, at once below; the window shows the plot it hands back, only
// while no newer drawing or change of the data has started. Dragging on a canvas tunes that tab (jitter, bins,
// bandwidth, lambda); a click on a point selects its row; a contextual click pops up
// Edit > Colour; keys set the point size, reverse the group order and turn the group hues.
#include "windowkit/ChildWindow.h"
#include "windowkit/TabPageControls.h"

#include <memory>
#include <vector>

namespace Univariate {
struct DotsChoice;
struct PolygonChoice;
struct PolygonDrawn;
enum class PolygonTab;
enum class QuantileShow;
}
class BesideWork;
class Canvas;
class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

class PolygonWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit PolygonWindow(DataSource& data);
    ~PolygonWindow() override;

    // From this many rows in the data the drawing runs beside the window.
    static constexpr int BesideRows = 50000;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The redraw: extracts the chosen variable and draws the tab in front (beside the window
    // from BesideRows rows; shown when done).
    void DrawPlot() override;
    // The plot the tab in front shows: the dot canvas's own on the Dot tab, else the window's.
    PlotClass& ShownPlot();

    // ---- Pointer and keys (canvas pixels, y downwards) ----
    void CanvasMouseDown(Canvas* canvas, int x, int y);
    void CanvasMouseDrag(Canvas* canvas, int x, int y);
    void CanvasMouseUp(Canvas* canvas, int x, int y);
    // Returns true when the window reports the key as handled.
    bool Event_KeyDown(const QString& key);
    void _EditSwapAxes_Action();
    void _EditGrid_Action();
    void _EditFrame_Action();
    void _FileSave_Action();
    void _EditCopy_Action();

    // The variable, transform and split by heading, the tab, every tab's popups and check
    // boxes, the Edit menu's settings, the order reversed, the four drag settings and the
    // point size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Tab = Univariate::PolygonTab;
    using QuantileShow = Univariate::QuantileShow;
    // The names the tabs' and popups' choices are kept by (PolygonChoices.cpp).
    struct ChoiceNames;

    // The plot of the Histogram, Density, Box and Quantile tabs, made for DensityCanvas and
    // shown on the canvas of the tab in front; the Dot tab draws on its canvas's own plot.
    // The base's Plot stays unset: Copy follows the tab and the Control key (OwnMenuAction).
    std::unique_ptr<PlotClass> WindowPlot;

    // The drawing running beside the window.
    BesideWork* drawing_ = nullptr;

    // ---- What every redraw shows ----
    int VID = 0;                       // the chosen variable's numeric id; 0 for none
    int GID = 0;                       // the split variable's categorical id; 0 for no split
    std::vector<double> X{0.0};        // the extracted values, transformed, in row order
    std::vector<int> G{0};             // each value's split level (a split extraction only)
    std::vector<int> Rows{0};          // the observation of each value
    std::vector<double> GCounts{0.0};  // values per split level, or one count unsplit
    int Groups = 0;                    // the split variable's number of levels
    QString Label;                     // the horizontal caption
    double Bins = 0;                   // the bin count of the last histogram
    double CentralRange = 0;           // the data range of the last histogram

    // ---- Settings kept while the window lives ----
    bool PlotHorizontal = true;
    bool Framed = false;
    bool Gridded = false;
    bool ReverseOrder = false;
    int JitterSlider = 25;    // 0..50
    double BinSlider = -1;    // negative: the automatic count is still to be chosen
    double Bandwidth = 10;    // 4..150
    double LambdaSlider = 43; // 1..80
    int SX = 0, SY = 0;       // the last plain press on a canvas
    int OldJitterSlider = 0;
    double OldBinSlider = 0, OldBandwidth = 0, OldLambdaSlider = 0;

    // ---- Controls ----
    QTabWidget* PlotPanel = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* VariableMenu = nullptr;
    QLabel* StaticText2 = nullptr;
    QComboBox* TransformMenu = nullptr;
    QLabel* SplitText = nullptr;
    QComboBox* GroupMenu = nullptr;
    PlotCanvas* DotCanvas = nullptr;
    QCheckBox* OrderBox = nullptr;
    QLabel* StaticText8 = nullptr;
    QComboBox* ErrorMenu = nullptr;
    QLabel* StaticText9 = nullptr;
    QComboBox* ClusterMenu = nullptr;
    Canvas* HistogramCanvas = nullptr;
    QLabel* BinsText = nullptr;
    QCheckBox* IntegerBox = nullptr;
    QLabel* DisplayText = nullptr;
    QComboBox* DisplayMenu = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* DensityMenu = nullptr;
    QCheckBox* CumulativeBox = nullptr;
    Canvas* DensityCanvas = nullptr;
    QLabel* BandwidthText = nullptr;
    QLabel* KernelText = nullptr;
    QComboBox* KernelMenu = nullptr;
    QCheckBox* StackBox = nullptr;
    Canvas* BoxCanvas = nullptr;
    QCheckBox* NotchBox = nullptr;
    QCheckBox* WidthBox = nullptr;
    Canvas* NormalCanvas = nullptr;
    QLabel* StaticText13 = nullptr;
    QComboBox* QuantileMenu = nullptr;
    QLabel* FitText = nullptr;
    QComboBox* FitMenu = nullptr;
    QLabel* LambdaText = nullptr;
    QLabel* TukeyRText = nullptr;

    // The tab in front.
    Tab ShownTab() const;
    // Whether the tab in front shows the Split popup: the Histogram and Density tabs hide it,
    // and a control the user cannot see does not act, so there the values are never split.
    bool SplitShown() const;

    void FillPopups() override;
    void Refresh() override { DrawPlot(); }
    // Every tab takes the counts; the tab in front says whether it draws rows once
    // (PolygonStep.h: DrawsRowsOnce).
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;

    // The choices of a drawing as the controls and settings stand.
    Univariate::PolygonChoice Choice() const;
    // Shows a drawing handed back.
    void ShowDrawn(Univariate::PolygonDrawn& drawn);
    void PlotPanel_Change();
    void QuantileMenu_Change();
    // Shows the controls of the tab in front and of the Quantile tab's choice.
    void ShowSplit();
    void ShowQuantileControls();
    Univariate::DotsChoice DotsSettings() const;
    // Whether split variable `split` is one of numbers (its levels then ordered as numbers).
    bool NumericSplit(int split) const;

    // Sets the tuning value of that canvas from its value at the press and the offset of
    // (x, y) from the press point.
    void SetDragged(Canvas* canvas, int x, int y);

    TabPageControls pages_;
    // Whether a control is wanted on its page; the pages are shown anew.
    void Want(QWidget* control, bool wanted);
    void ShowPages();
};
