#pragma once
// The multivariate plots window (Visualize > Multivariate Plots): the variables ticked in
// its list, in ticking order, drawn together on five pages of one plot: a scatterplot
// matrix, a radial anchor plot, star or profile glyphs, a chi-square plot of squared
// distances and curves. GetRanges turns the ticks into the state every page draws from
// (StarFields); DrawPlot draws the page in front: it reads the choices and the fields as one
// value and hands them to one step (StarStep.h), beside the window from
// SnapshotWork::BesideRows rows and at once below, and the window shows the page it hands
// back, only while it is the newest. A tick, a change of the data and an activation after a
// change recompute and redraw; the page controls, tab changes, keys and resizing only redraw.
#include "plots/star/ChiSquareDistances.h"
#include "plots/star/MatrixPlot.h"
#include "plots/star/StarFields.h"
#include "plots/star/StarStep.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/TabPageControls.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class BesideWork;
class Canvas;
class ChernoffControlWindow;
class PlotCanvas;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class VariableCheckList;

// The pages' state is a private base: the drawing functions take the window's StarFields and
// nothing else of it.
class StarWindow final : public ChildWindow, private StarFields {
    Q_OBJECT
public:
    explicit StarWindow(DataSource& data);
    ~StarWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Recomputes the plotted variables, ranges, observations and glyph order from the ticks.
    void GetRanges();
    // Draws the page in front from the fields as GetRanges left them.
    void DrawPlot() override;
    QString CurrentTab() const;
    Canvas* ShownCanvas() const;

    // ---- Control events ----
    void SelectBox_CellAction(int row);
    void SelectBox_Change();
    // Columns were inserted or deleted: the popups, the list and the order of the variables
    // ticked follow their columns; a variable whose column went leaves them.
    void ColumnsMoved(const ColumnMove& move) override;
    void StarCanvas_MouseDown(int x, int y);
    void VectorCanvas_MouseDown(int x, int y);
    void VectorCanvas_MouseDrag(int x, int y);
    void VectorCanvas_MouseUp(int x, int y);
    void CorrelationMenu_Change();
    // Point-size keys; false for every key, handled or not.
    bool Event_KeyDown(const QString& key);

    // The variables ticked, in ticking order, and the one selected, by heading; the page, its
    // popups and check boxes, the radial plot's spread and turn and the point size.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A ticked variable whose column a change took: the change, its place in the order of
    // ticking and its column then, until the Undo of that change puts it back.
    struct GoneFromOrder {
        std::uintptr_t Change = 0;
        std::size_t Place = 0;
        int Column = 0;
    };
    std::vector<GoneFromOrder> goneFromOrder_;
    void FillPopups() override;
    // The list's rows show their columns' headings as the data have them now, and the face
    // feature window's popup lets go of a variable gone.
    void RefreshPopups() override;
    void Refresh() override;
    // Every page takes the counts: the correlations that shade the matrix and the chi-square
    // distances weigh each row by its count; the points and glyphs, the chi-square page's
    // too, are drawn once a row (all but the matrix of correlations alone).
    bool TakesCounts() const override { return true; }
    bool DrawsRowsOnce() const override;
    bool OwnMenuAction(Command command) override;
    void EnableOwnMenuItems(Enabler& enable) override;
    void CopyPlot() override;

    void PlotPanel_Change();
    void ShowPages();
    // The correlation that shades the matrix, by the popup's place.
    Multivariate::CorrelationKind Correlation() const;
    // Whether the matrix shows the values box: only while a correlation shades the cells, and
    // a box the user cannot see does not act.
    bool PlotlessShown() const;
    void DrawMatrix(bool faster, QImage& picture, double pixelRatio);
    // Everything the drawing reads besides the data, as the controls and fields stand.
    Multivariate::StarChoice Choice() const;
    // Shows a drawing handed back.
    void ShowDrawn(Multivariate::StarDrawn& drawn);
    // The observations whose points lie within 4 pixels of a press are selected.
    void SelectUnder(int x, int y);
    // A row of the variable list as a variable value (WindowChoices::Variable), and the row such
    // a value names (-1 for none).
    QJsonValue VariableOfRow(int row) const;
    int RowOfVariable(const QJsonValue& variable) const;

    // The hidden face feature window, closed with this one.
    ChernoffControlWindow* ChernoffMapWindow = nullptr;
    // The Matrix page as last drawn with "Faster" ticked, at the canvas's pixel ratio.
    QImage MatrixPicture;
    // The Chi page's points for the ranges GetRanges last made (a sort and a quantile per
    // observation: seconds at a million rows), which a redraw of the same page (a resize, a
    // point size, a colour) reuses. GetRanges drops them: a change of the data or the ticks
    // comes through it.
    std::shared_ptr<const Multivariate::ChiPointsOf> ChiPoints;
    BesideWork* drawing_ = nullptr;

    // ---- Controls ----
    QTabWidget* PlotPanel = nullptr;
    Canvas* VectorCanvas = nullptr;
    PlotCanvas* StarCanvas = nullptr; // owns the window's plot, which every page draws on
    Canvas* ScatterCanvas = nullptr;  // hidden: nothing shows it
    Canvas* MatrixCanvas = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* ShapeMenu = nullptr;
    Canvas* CurveCanvas = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* CurveMenu = nullptr;
    QLabel* StaticText6 = nullptr;
    QComboBox* CorrelationMenu = nullptr;
    Canvas* ChiSquareCanvas = nullptr;
    QCheckBox* FastBox = nullptr;
    QCheckBox* PlotlessBox = nullptr; // shown while a correlation is chosen
    VariableCheckList* SelectBox = nullptr;
    QLabel* StaticText2 = nullptr;
    TabPageControls pages_;
};
