#include "analyses/CorrespondenceWindow.h"

#include "analyses/CategoricalChoice.h"
#include "analyses/ChoiceNames.h"
#include "analyses/PageControls.h"
#include "data/DataSource.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/PointLabels.h"
#include "plot/Refusal.h"
#include "plot/ReportCopy.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/SnapshotWork.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <set>
#include <utility>

using Arrays::At;

namespace {

// The plot panel's pages, in tab order.
enum class Page { MapPage, ScreePage };

Page Shown(const QTabWidget* panel) { return ShownPage(panel, Page::ScreePage); }

constexpr auto kPageNames =
    std::to_array<WindowChoices::Named<Page>>({{Page::MapPage, "map"}, {Page::ScreePage, "scree"}});

// A decomposition of fewer multiply-adds than this (about 30 ms) is shown at once; a larger
// one runs beside the window.
constexpr double BesideDecompositionWork = 3e7;

constexpr int RowGroup = 40;     // a red at the initial hue
constexpr int ColumnGroup = 122; // a blue

// A canvas that takes no keyboard focus: this window has no point-size keys.
Canvas* MakeCanvas(QWidget* parent, const QString& help)
{
    auto* canvas = new Canvas(parent);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setToolTip(help);
    return canvas;
}

// Columns 1 and 2 of the matrix as two arrays from index 1.
void FirstTwoColumns(const Matrix& m, std::vector<double>& x, std::vector<double>& y)
{
    x.assign(At(m.Rows + 1), 0.0);
    y.assign(At(m.Rows + 1), 0.0);
    for (int r = 1; r <= m.Rows; ++r) {
        x[At(r)] = m.Cell(r, 1);
        y[At(r)] = m.Cell(r, 2);
    }
}

// The labels of the levels with a positive total, in level order.
std::vector<QString> NonEmptyLabels(const std::vector<QString>& labels, const std::vector<double>& totals)
{
    std::vector<QString> kept{QString()};
    for (int i = 1; i <= UBound(labels) && i <= UBound(totals); ++i)
        if (totals[At(i)] > 0) kept.push_back(labels[At(i)]);
    return kept;
}

// A map of at most this many levels tries a label at every point. Past it a label is tried
// only where its point keeps clear of the points labelled before it (one cell of the canvas
// each), so that a side of 500,000 levels draws its points and as many names as can be read,
// not 500,000 texts measured and placed.
constexpr int AllLabelled = 1000;
constexpr int LabelCellWidth = 48;
constexpr int LabelCellHeight = 14;

// Points of one group, each followed by its black label, under it where it keeps clear of
// the labels written before (PointLabels); with `taken`, the canvas cells already labelled,
// only points in free cells are labelled.
void DrawLabelledPoints(PlotClass& plot, PointLabels& labels, const std::vector<double>& x,
                        const std::vector<double>& y, const std::vector<QString>& names, int group,
                        std::set<std::pair<int, int>>* taken)
{
    for (int r = 1; r <= UBound(x); ++r) {
        plot.DrawPoint(x[At(r)], y[At(r)], group);
        if (r > UBound(names)) continue;
        const int px = static_cast<int>(plot.XTransform(x[At(r)]));
        const int py = static_cast<int>(plot.YTransform(y[At(r)]));
        if (taken && !taken->insert({px / LabelCellWidth, py / LabelCellHeight}).second) continue;
        const Colour colour = plot.CurrentColour;
        plot.SetColour(Colours::Black);
        labels.Write(names[At(r)], px, py);
        plot.SetColour(colour);
    }
}

} // namespace

CorrespondenceWindow::CorrespondenceWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Correspondence"), QSize(430, 400), QSize(430, 400), Activation::Follows)
{
    RowMenu = MakePopup();
    ColumnMenu = MakePopup();
    RowText = MakeLabel(QStringLiteral("Row:"));
    ColumnText = MakeLabel(QStringLiteral("Column:"));
    PlotPanel = new QTabWidget(this);
    AddPage(PlotPanel, new QWidget, QStringLiteral("Plot"));
    AddPage(PlotPanel, new QWidget, QStringLiteral("Scree"));
    ScreeCanvas = MakeCanvas(this, QStringLiteral("Eigenvalues of the decomposition"));
    PlotCanvas = MakeCanvas(this, QStringLiteral("Red are the row categories\nBlue are the column categories"));
    Place(RowText, {20, 8, 52, 20}, Left | Top);
    Place(RowMenu, {79, 7, 108, 20}, Left | Top);
    Place(ColumnText, {229, 7, 64, 20}, Top | Right);
    Place(ColumnMenu, {302, 6, 108, 20}, Top | Right);
    Place(PlotPanel, {20, 39, 390, 341}, Left | Top | Right | Bottom);
    Place(ScreeCanvas, {26, 75, 378, 299}, Left | Top | Right | Bottom);
    Place(PlotCanvas, {26, 75, 378, 299}, Left | Top | Right | Bottom);
    ScreeCanvas->resize(378, 299);
    PlotCanvas->resize(378, 299);
    MapPlot = std::make_unique<PlotClass>(PlotCanvas);
    ScreePlot = std::make_unique<PlotClass>(ScreeCanvas);
    Plot = MapPlot.get();
    ScreeCanvas->hide();
    decomposing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);

    // The canvases paint the last picture handed to them: a paint never reruns the analysis.
    QObject::connect(RowMenu, &QComboBox::currentIndexChanged, this, &CorrespondenceWindow::Refresh);
    QObject::connect(ColumnMenu, &QComboBox::currentIndexChanged, this, &CorrespondenceWindow::Refresh);
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &CorrespondenceWindow::PlotPanel_Change);
}

CorrespondenceWindow::~CorrespondenceWindow() { Plot = nullptr; }

void CorrespondenceWindow::FillPopups()
{
    DataSet->AddNonIndexMenu(RowMenu);
    DataSet->AddNonIndexMenu(ColumnMenu);
    ColumnMenu->setCurrentIndex(Graphs::NextItem(*RowMenu));
}

void CorrespondenceWindow::Refresh()
{
    CorrespondenceAnalysis();
    DrawPlot();
}

void CorrespondenceWindow::PlotPanel_Change()
{
    const bool map = Shown(PlotPanel) == Page::MapPage;
    PlotCanvas->setVisible(map);
    ScreeCanvas->setVisible(!map);
    Plot = map ? MapPlot.get() : ScreePlot.get();
    DrawPlot();
}

void CorrespondenceWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}

void CorrespondenceWindow::CorrespondenceAnalysis()
{
    if (!AllowPlot || !DataSet) return;
    ++Analyses;
    decomposing_->Cancel();
    Decomposed = false;
    Refusal.clear();
    const int row = ChosenCategorical(DataSet, RowMenu);
    const int column = ChosenCategorical(DataSet, ColumnMenu);
    if (row < 1 || column < 1) return;
    // The table is counted beside the window with its decomposition; a decomposition long for
    // its levels alone goes there whatever the number of observations.
    const DataModel& model = DataSet->Model();
    const bool knownLong =
        Multivariate::DecompositionWork(model.Groups()[At(row)], model.Groups()[At(column)]) >= BesideDecompositionWork;
    SnapshotWork::Start<Multivariate::Correspondence>(
        *decomposing_, *DataSet, {}, {row, column},
        QStringLiteral("Analysing %1 by %2...").arg(RowMenu->currentText(), ColumnMenu->currentText()),
        [row, column](const DataModel& data, BesideWork::Run& run) {
            run.Tell(QStringLiteral("Counting the table"));
            const Numerics::Progress progress = [&run](long long done, long long total) {
                run.Tell(QStringLiteral("Decomposing the table"), static_cast<double>(done) / static_cast<double>(total));
            };
            return Multivariate::CorrespondenceOf(data, row, column, progress, run.StopFlag());
        },
        [this](Multivariate::Correspondence& result) { ShowDecomposition(result.Decomposed, result.Table); },
        [this] { Refresh(); }, knownLong);
}

void CorrespondenceWindow::ShowDecomposition(std::optional<Multivariate::Decomposition>& result,
                                             TwoWayTable& decomposed)
{
    table = std::move(decomposed);
    if (table.Refused) Refusal = table.Refusal();
    // A decomposition that stopped early keeps the eigenvalues of the last one that ended.
    if (result) {
        Decomposed = true;
        eigen = std::move(result->Eigen);
        CCTEigen = std::move(result->RowVectors);
        CTCEigen = std::move(result->ColumnVectors);
    }
    DrawPlot();
}

void CorrespondenceWindow::DrawPlot()
{
    if (!MapPlot || !ScreePlot) return;
    if (!Refusal.isEmpty()) {
        PlotClass& plot = Shown(PlotPanel) == Page::MapPage ? *MapPlot : *ScreePlot;
        plot.Clear();
        Graphs::DrawRefusal(plot, Refusal);
        plot.Display();
        return;
    }
    if (UBound(eigen) < 1) return;
    if (Shown(PlotPanel) == Page::MapPage) DrawCorrespondence();
    else DrawScreePlot();
}

void CorrespondenceWindow::DrawScreePlot()
{
    PlotClass& plot = *ScreePlot;
    plot.Clear();
    if (!Decomposed) {
        plot.Display();
        return;
    }
    const int n = UBound(eigen);
    plot.Xmin = 0;
    plot.Xmax = std::max(n + 1, 4);
    plot.Ymin = 0;
    plot.Ymax = eigen[1] != 0 ? 1.1 * eigen[1] : 1.1;
    plot.VerticalAxis(QStringLiteral("Eigenvalue"));
    plot.HorizontalAxis(QString());
    plot.SetColour(Graphs::Lighten(Colours::Black));
    for (int i = 1; i < n; ++i) plot.DrawClipLine(i, eigen[At(i)], i + 1, eigen[At(i + 1)]);
    for (int j = 1; j <= n; ++j) plot.DrawPoint(j, eigen[At(j)], 0);
    plot.Display();
}

void CorrespondenceWindow::DrawCorrespondence()
{
    PlotClass& plot = *MapPlot;
    plot.Clear();
    if (!Decomposed || !CCTEigen || !CTCEigen) {
        plot.Display();
        return;
    }
    std::vector<double> rowX, rowY, columnX, columnY;
    FirstTwoColumns(*CCTEigen, rowX, rowY);
    FirstTwoColumns(*CTCEigen, columnX, columnY);
    plot.Xmin = std::min(Numerics::Minimum(rowX), Numerics::Minimum(columnX));
    plot.Xmax = std::max(Numerics::Maximum(rowX), Numerics::Maximum(columnX));
    const double dx = 0.1 * plot.Xrange();
    plot.Xmin -= dx;
    plot.Xmax += dx;
    plot.Ymin = std::min(Numerics::Minimum(rowY), Numerics::Minimum(columnY));
    plot.Ymax = std::max(Numerics::Maximum(rowY), Numerics::Maximum(columnY));
    const double dy = 0.1 * plot.Yrange();
    plot.Ymin -= dy;
    plot.Ymax += dy;
    plot.VerticalAxis(QStringLiteral("Component 2"));
    plot.HorizontalAxis(QStringLiteral("Component 1"));
    std::set<std::pair<int, int>> taken;
    std::set<std::pair<int, int>>* thinned = UBound(rowX) + UBound(columnX) > AllLabelled ? &taken : nullptr;
    PointLabels labels(plot);
    DrawLabelledPoints(plot, labels, rowX, rowY, NonEmptyLabels(table.Row, table.RowTotal), RowGroup, thinned);
    DrawLabelledPoints(plot, labels, columnX, columnY, NonEmptyLabels(table.Column, table.ColumnTotal), ColumnGroup,
                       thinned);
    plot.Display();
}

QJsonObject CorrespondenceWindow::Choices() const
{
    using namespace WindowChoices;
    return {{QStringLiteral("row"), Variable(RowMenu)},
            {QStringLiteral("column"), Variable(ColumnMenu)},
            {QStringLiteral("page"), NameOf(kPageNames, Shown(PlotPanel))}};
}

QStringList CorrespondenceWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("row", RowMenu, QStringLiteral("row"));
    take.Variable("column", ColumnMenu, QStringLiteral("column"));
    // The page's change shows its canvas and draws the last analysis again: nothing is computed.
    take.Page("page", PlotPanel, kPageNames, QStringLiteral("page"));
    return take.Unmet();
}
