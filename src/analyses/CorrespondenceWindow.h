#pragma once
// The correspondence window (Summarize > Correspondence): the correspondence analysis of
// the two-way table of a row and a column variable, as a map of their levels on the first
// two components ("Plot") and a plot of the eigenvalues ("Scree"). Nothing is kept between
// drawings: every activation, paint, resize, popup or tab change and every change the data
// window broadcasts reruns the analysis and redraws the tab showing. Edit > Copy copies the
// picture of that tab.
#include "analyses/CorrespondenceAnalysis.h"
#include "data/TwoWayTable.h"
#include "windowkit/ChildWindow.h"

#include <memory>
#include <optional>
#include <vector>

class Canvas;
class QComboBox;
class QLabel;
class QTabWidget;

class CorrespondenceWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit CorrespondenceWindow(DataWindow& data);
    ~CorrespondenceWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    void CorrespondenceAnalysis();
    void DrawPlot() override;
    void DrawScreePlot();
    void DrawCorrespondence();

private:
    void FillPopups() override;
    void Refresh() override { DrawPlot(); }
    void PlotPanel_Change();
    void resizeEvent(QResizeEvent* event) override;

    QLabel* RowText = nullptr;
    QComboBox* RowMenu = nullptr;
    QLabel* ColumnText = nullptr;
    QComboBox* ColumnMenu = nullptr;
    QTabWidget* PlotPanel = nullptr;
    Canvas* PlotCanvas = nullptr;
    Canvas* ScreeCanvas = nullptr;

    // The last analysis. An analysis that stops early empties CCT only: the eigenvalues
    // and vectors of the last one that ran to its end stay, and the drawings show blank
    // plots while CCT is empty. No eigenvalue (eigen holds index 0 only) draws nothing.
    std::vector<double> eigen{0.0};
    std::optional<Matrix> CCT;
    std::optional<Matrix> CTC;
    TwoWayTable table;
    std::optional<Matrix> CCTEigen;
    std::optional<Matrix> CTCEigen;

    // Plot (the base's field) is the plot of the tab showing, so that Copy takes it.
    std::unique_ptr<PlotClass> MapPlot;
    std::unique_ptr<PlotClass> ScreePlot;
};
