#pragma once
// The correspondence window (Summarize > Correspondence): the correspondence analysis of
// the two-way table of a row and a column variable, as a map of their levels on the first
// two components ("Plot") and a plot of the eigenvalues ("Scree"). The analysis runs when a
// popup changes, when the data window broadcasts a change and at an activation after the
// data changed; paints, resizes and tab changes draw the last analysis again. A table too
// large to tabulate is refused with a sentence naming its sizes (its cells would not fit in
// memory); a table of any length is decomposed. On large data, or a table of many levels, the
// table is counted and decomposed beside the window (SnapshotWork), the window showing the
// last analysis until the new one arrives.
// Edit > Copy copies the picture of the tab showing.
#include "analyses/CorrespondenceAnalysis.h"
#include "model/TwoWayTable.h"
#include "windowkit/ChildWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class BesideWork;
class Canvas;
class QComboBox;
class QLabel;
class QTabWidget;

class CorrespondenceWindow final : public ChildWindow {
    Q_OBJECT
public:
    explicit CorrespondenceWindow(DataSource& data);
    ~CorrespondenceWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // The choices (the row and column variables and the page) as one value, and taken back
    // from one.
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

    // Runs the analysis of the popups' pairing (not while the popups fill).
    void CorrespondenceAnalysis();
    // Draws the last analysis on the tab showing.
    void DrawPlot() override;
    void DrawScreePlot();
    void DrawCorrespondence();

private:
    // The table counts each row as its count of observations.
    bool TakesCounts() const override { return true; }
    void FillPopups() override;
    void Refresh() override;
    void PlotPanel_Change();
    // Takes the decomposition of a table, or its refusal.
    void ShowDecomposition(std::optional<Multivariate::Decomposition>& result, TwoWayTable& decomposed);
    void resizeEvent(QResizeEvent* event) override;

    QLabel* RowText = nullptr;
    QComboBox* RowMenu = nullptr;
    QLabel* ColumnText = nullptr;
    QComboBox* ColumnMenu = nullptr;
    QTabWidget* PlotPanel = nullptr;
    Canvas* PlotCanvas = nullptr;
    Canvas* ScreeCanvas = nullptr;

    // The last analysis. An analysis that stops early lowers Decomposed only: the
    // eigenvalues and vectors of the last one that ran to its end stay, and the drawings show
    // blank plots while Decomposed is false. No eigenvalue (eigen holds index 0 only) draws
    // nothing. Refusal is the sentence of a refused table, empty otherwise.
    std::vector<double> eigen{0.0};
    bool Decomposed = false;
    QString Refusal;
    int Analyses = 0; // the analyses run, for the tests
    TwoWayTable table;
    std::optional<Matrix> CCTEigen;
    std::optional<Matrix> CTCEigen;

    // Plot (the base's field) is the plot of the tab showing, so that Copy takes it.
    std::unique_ptr<PlotClass> MapPlot;
    std::unique_ptr<PlotClass> ScreePlot;
    BesideWork* decomposing_ = nullptr; // the decomposition running beside the window
};
