#include "plots/univariate/PolygonWindow.h"

#include "plots/common/ChosenVariable.h"
#include "plots/common/ContextualColourMenu.h"

#include "data/DataSource.h"
#include "model/Extraction.h"
#include "model/Transforms.h"
#include "numerics/Arrays.h"
#include "numerics/StringRoutines.h"
#include "platform/Platform.h"
#include "plot/Canvas.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/common/KernelMenu.h"
#include "plots/univariate/BoxPlot.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/DotPlot.h"
#include "plots/univariate/Histogram.h"
#include "plots/univariate/KernelPlot.h"
#include "plots/univariate/QuantilePlots.h"
#include "plots/univariate/LevelsTogether.h"
#include "plots/univariate/TukeyLambdaPlot.h"
#include "windowkit/LongWork.h"
#include "windowkit/Popups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

using Arrays::At;

namespace {

// The items of the tabs and fixed popups, in the order of the enumerations they stand for.
const QStringList kTabs = {QStringLiteral("Dot"), QStringLiteral("Histogram"), QStringLiteral("Density"),
                           QStringLiteral("Box"), QStringLiteral("Quantile")};
const QStringList kSummaries = {QStringLiteral("None"),      QStringLiteral("Mean ± SD"), QStringLiteral("Mean ± SE"),
                                QStringLiteral("Mean ± CI"), QStringLiteral("Mean ± PI"), QStringLiteral("Box Plot")};
const QStringList kQuantileShows = {QStringLiteral("Empirical"), QStringLiteral("Normal"),
                                    QStringLiteral("Tukey's λ")};
const QStringList kQuantileLines = {QStringLiteral("None"), QStringLiteral("Mean"), QStringLiteral("Median")};
// The Cluster popup: "None", then k-means for k = 2..5 at item k - 1.
const QStringList kClusters = {QStringLiteral("None"), QStringLiteral("2-means"), QStringLiteral("3-means"),
                               QStringLiteral("4-means"), QStringLiteral("5-means")};

// The variable a popup names (by its item's column, as every graph window finds it) while
// it is still treated as that kind; else 0.
int Treated(int id, const std::vector<bool>& treated)
{
    return id >= 1 && id <= UBound(treated) && treated[At(id)] ? id : 0;
}

} // namespace

PolygonWindow::PolygonWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Univariate Plots"), QSize(460, 480), QSize(460, 480), Activation::Follows)
{
    PlotPanel = new QTabWidget(this);
    for (const QString& caption : kTabs) AddPage(PlotPanel, new QWidget, caption);
    PlotPanel->setCurrentIndex(static_cast<int>(Tab::Dot));
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    VariableMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Transform:"));
    TransformMenu = MakePopup(Numerics::TransformMenuItems());
    SplitText = MakeLabel(QStringLiteral("Split:"));
    GroupMenu = MakePopup({QStringLiteral("None")});

    DotCanvas = new PlotCanvas(this);
    DotCanvas->setToolTip(QStringLiteral("Drag up/down to change jitter\nNumber keys to change point size"));
    OrderBox = new QCheckBox(QStringLiteral("Order by mean"), this);
    OrderBox->setChecked(true);
    OrderBox->setToolTip(QStringLiteral("Order groups by mean variable value in group"));
    StaticText8 = MakeLabel(QStringLiteral("Display:"));
    ErrorMenu = MakePopup(kSummaries);
    StaticText9 = MakeLabel(QStringLiteral("Cluster:"));
    ClusterMenu = MakePopup(kClusters);

    HistogramCanvas = new Canvas(this);
    HistogramCanvas->setToolTip(QStringLiteral("Drag left/right to change bins"));
    BinsText = new QLabel(this);
    BinsText->setToolTip(QStringLiteral("Click on the histogram and drag left/right to change the number of bins"));
    IntegerBox = new QCheckBox(QStringLiteral("Integer Bins"), this);
    IntegerBox->setToolTip(QStringLiteral("Make bins have unit width "));
    DisplayText = MakeLabel(QStringLiteral("Display:"));
    DisplayMenu = MakePopup(Univariate::ScaleItems(), static_cast<int>(Univariate::HistogramScale::Proportion));
    StaticText4 = MakeLabel(QStringLiteral("Fit:"));
    DensityMenu = MakePopup(Univariate::FitItems());
    CumulativeBox = new QCheckBox(QStringLiteral("Cumulative"), this);
    CumulativeBox->setToolTip(QStringLiteral("Show cumulative frequency"));

    DensityCanvas = new Canvas(this);
    DensityCanvas->setToolTip(QStringLiteral("Drag left/right to change bandwidth"));
    BandwidthText = new QLabel(this);
    KernelText = MakeLabel(QStringLiteral("Kernel:"));
    KernelMenu = MakePopup(GraphMenus::KernelMenuItems(), GraphMenus::kGaussianKernelItem);
    StackBox = new QCheckBox(QStringLiteral("Stack"), this);
    StackBox->setToolTip(QStringLiteral(
        "Segment density estimate by category rather than showing separate estimates for each category"));

    BoxCanvas = new Canvas(this);
    NotchBox = new QCheckBox(QStringLiteral("Notched"), this);
    NotchBox->setToolTip(QStringLiteral("Show notches for two-sample comparisons between groups"));
    WidthBox = new QCheckBox(QStringLiteral("Variable width"), this);
    WidthBox->setToolTip(QStringLiteral("Make width of boxes proportional to the square root of sample size"));

    NormalCanvas = new Canvas(this);
    NormalCanvas->setToolTip(QStringLiteral("Drag left/right to change lambda\nNumber keys to change point size"));
    StaticText13 = MakeLabel(QStringLiteral("Show:"));
    QuantileMenu = MakePopup(kQuantileShows);
    FitText = MakeLabel(QStringLiteral("Line:"));
    FitMenu = MakePopup(kQuantileLines);
    LambdaText = new QLabel(QStringLiteral("0.15"), this);
    TukeyRText = new QLabel(QStringLiteral("r = 0"), this);


    Place(PlotPanel, {12, 66, 436, 394}, Left | Top | Right | Bottom);
    Place(StaticText1, {20, 7, 61, 20}, 0);
    Place(VariableMenu, {91, 7, 108, 20}, 0);
    Place(StaticText2, {252, 7, 78, 20}, Top | Right);
    Place(TransformMenu, {340, 7, 108, 20}, Top | Right);
    Place(SplitText, {20, 34, 61, 20}, Left | Top);
    Place(GroupMenu, {91, 34, 108, 20}, Left | Top);
    const int all = Left | Top | Right | Bottom;
    for (Canvas* canvas : {static_cast<Canvas*>(DotCanvas), HistogramCanvas, DensityCanvas, BoxCanvas, NormalCanvas}) {
        Place(canvas, {20, 103, 420, 250}, all);
        canvas->setFocusPolicy(Qt::NoFocus);
        connect(canvas, &Canvas::MouseDown, this, [this, canvas](int x, int y) { CanvasMouseDown(canvas, x, y); });
        connect(canvas, &Canvas::MouseDrag, this, [this, canvas](int x, int y) { CanvasMouseDrag(canvas, x, y); });
        connect(canvas, &Canvas::MouseUp, this, [this, canvas](int x, int y) { CanvasMouseUp(canvas, x, y); });
    }
    new ContextualColourMenu(this, {DotCanvas, HistogramCanvas, DensityCanvas, BoxCanvas, NormalCanvas});
    Place(OrderBox, {28, 361, 138, 20}, Left | Bottom);
    Place(StaticText8, {234, 361, 84, 20}, Right | Bottom);
    Place(ErrorMenu, {332, 361, 108, 20}, Right | Bottom);
    Place(StaticText9, {234, 391, 84, 20}, Right | Bottom);
    Place(ClusterMenu, {332, 391, 108, 20}, Right | Bottom);
    Place(BinsText, {20, 361, 61, 20}, Left | Bottom);
    Place(IntegerBox, {20, 391, 100, 20}, Left | Bottom);
    Place(DisplayText, {263, 361, 55, 20}, Right | Bottom);
    Place(DisplayMenu, {332, 361, 108, 20}, Right | Bottom);
    Place(StaticText4, {263, 391, 55, 20}, Right | Bottom);
    Place(DensityMenu, {332, 391, 108, 20}, Right | Bottom);
    Place(CumulativeBox, {332, 421, 100, 20}, Left | Bottom);
    Place(BandwidthText, {20, 361, 108, 20}, Left | Bottom);
    Place(KernelText, {264, 361, 55, 20}, Right | Bottom);
    Place(KernelMenu, {332, 361, 108, 20}, Right | Bottom);
    Place(StackBox, {332, 391, 100, 20}, Right | Bottom);
    Place(NotchBox, {332, 361, 108, 20}, Right | Bottom);
    Place(WidthBox, {332, 391, 108, 20}, Right | Bottom);
    Place(StaticText13, {263, 361, 55, 20}, Right | Bottom);
    Place(QuantileMenu, {332, 361, 108, 20}, Right | Bottom);
    Place(FitText, {262, 391, 55, 20}, Right | Bottom);
    Place(FitMenu, {332, 391, 108, 20}, Right | Bottom);
    Place(LambdaText, {20, 361, 108, 15}, Left | Bottom);
    Place(TukeyRText, {20, 391, 108, 15}, Left | Bottom);

    pages_.OnPage(static_cast<int>(Tab::Dot), {DotCanvas, OrderBox, StaticText8, ErrorMenu, StaticText9, ClusterMenu});
    pages_.OnPage(static_cast<int>(Tab::Histogram), {HistogramCanvas, BinsText, IntegerBox, DisplayText, DisplayMenu,
                                                     StaticText4, DensityMenu, CumulativeBox});
    pages_.OnPage(static_cast<int>(Tab::Density), {DensityCanvas, BandwidthText, KernelText, KernelMenu, StackBox});
    pages_.OnPage(static_cast<int>(Tab::Box), {BoxCanvas, NotchBox, WidthBox});
    pages_.OnPage(static_cast<int>(Tab::Quantile),
                  {NormalCanvas, StaticText13, QuantileMenu, FitText, FitMenu, LambdaText, TukeyRText});
    Want(OrderBox, false);
    Want(CumulativeBox, false);
    Want(FitText, false);
    Want(FitMenu, false);
    Want(LambdaText, false);
    Want(TukeyRText, false);
    ShowPages();

    // Open: the dot canvas redraws this window after its own keys; the window's plot is
    // made for the density canvas, whose place and size every canvas shares.
    DotCanvas->BindParent(this);
    WindowPlot = std::make_unique<PlotClass>(DensityCanvas);
    WindowPlot->DataSet = DataSet;

    LongSteps::Connect(PlotPanel, &QTabWidget::currentChanged, this, &PolygonWindow::PlotPanel_Change);
    LongSteps::Connect(QuantileMenu, &QComboBox::currentIndexChanged, this, &PolygonWindow::QuantileMenu_Change);
    for (QComboBox* popup : {VariableMenu, TransformMenu, GroupMenu, ErrorMenu, ClusterMenu, DisplayMenu, DensityMenu,
                             KernelMenu, FitMenu})
        LongSteps::Connect(popup, &QComboBox::currentIndexChanged, this, &PolygonWindow::DrawPlot);
    for (QCheckBox* box : {OrderBox, StackBox, IntegerBox, WidthBox, CumulativeBox, NotchBox})
        LongSteps::Connect(box, &QCheckBox::clicked, this, &PolygonWindow::DrawPlot);
}

PolygonWindow::~PolygonWindow() = default;

// ---- Tab pages ----

void PolygonWindow::Want(QWidget* control, bool wanted)
{
    pages_.Want(control, wanted);
    ShowPages();
}

void PolygonWindow::ShowPages() { pages_.Show(PlotPanel->currentIndex()); }

PolygonWindow::Tab PolygonWindow::ShownTab() const
{
    // The panel always has a tab in front; the Quantile tab stands for none.
    return ShownPage(PlotPanel, Tab::Quantile);
}

bool PolygonWindow::SplitShown() const
{
    const Tab tab = ShownTab();
    return tab == Tab::Dot || tab == Tab::Box || tab == Tab::Quantile;
}

PlotClass& PolygonWindow::ShownPlot() { return ShownTab() == Tab::Dot ? *DotCanvas->Plot() : *WindowPlot; }

// ---- Popups ----

void PolygonWindow::FillPopups()
{
    DataSet->AddNonIndexMenu(GroupMenu);
    DataSet->AddContinuousMenu(VariableMenu);
}

void PolygonWindow::RefreshPopups() { DataSet->UpdateContinuousMenu(VariableMenu); }

void PolygonWindow::PlotPanel_Change()
{
    ShowSplit();
    DrawPlot();
}

void PolygonWindow::ShowSplit()
{
    const bool split = SplitShown();
    SplitText->setVisible(split);
    GroupMenu->setVisible(split);
    ShowPages();
}

void PolygonWindow::QuantileMenu_Change()
{
    ShowQuantileControls();
    DrawPlot();
}

void PolygonWindow::ShowQuantileControls()
{
    const QuantileShow shown = ItemOf(QuantileMenu, QuantileShow::TukeyLambda);
    Want(FitText, shown == QuantileShow::Normal);
    Want(FitMenu, shown == QuantileShow::Normal);
    Want(LambdaText, shown == QuantileShow::TukeyLambda);
    Want(TukeyRText, shown == QuantileShow::TukeyLambda);
}

// ---- The redraw ----

void PolygonWindow::Extract()
{
    VID = Treated(ChosenContinuous(DataSet->Model(), VariableMenu), DataSet->Model().TreatAsContinuous());
    GID = SplitShown() ? Treated(ChosenCategorical(DataSet->Model(), GroupMenu), DataSet->Model().TreatAsCategorical()) : 0;
    const QString transform = TransformMenu->currentText();
    const bool split = GID > 0;
    if (split) {
        // Filled in the storage of the last extraction, as a redraw comes with every slider step.
        Extraction::CodedColumn extracted;
        extracted.Values.swap(X);
        extracted.Codes.swap(G);
        extracted.Rows.swap(Rows);
        extracted.Counts.swap(GCounts);
        Extraction::NumericalGroup(DataSet->Model(), VID, GID, transform, extracted);
        X.swap(extracted.Values);
        G.swap(extracted.Codes);
        Rows.swap(extracted.Rows);
        GCounts.swap(extracted.Counts);
        Groups = UBound(GCounts);
    } else {
        Extraction::Column extracted = Extraction::Numerical(DataSet->Model(), VID, transform);
        X = std::move(extracted.Values);
        Rows = std::move(extracted.Rows);
        GCounts.assign(2, 0.0);
        GCounts[1] = std::max(UBound(X), 0);
    }
    Want(OrderBox, split);
    Want(WidthBox, split);
    Want(NotchBox, split);
    Label = Numerics::TransformLabel(PopupText(VariableMenu), transform);
}


void PolygonWindow::DrawPlot()
{
    if (!DataSet || !AllowPlot) return;
    Extract();
    LongWork work(this, QStringLiteral("Drawing the plots of %1...").arg(VariableMenu->currentText()), UBound(X) >= LongWork::LongDrawing);
    WindowPlot->Clear();
    WindowPlot->Top = Univariate::FrameTop;
    // The tabs share the plot: the histogram's and the densities' translucent fills leave
    // their opacity behind, which shaded the boxes by the tab shown before.
    WindowPlot->Opacity = 100;
    const Tab tab = ShownTab();
    if (tab == Tab::Dot) {
        PlotClass& dots = *DotCanvas->Plot();
        dots.DataSet = DataSet;
        dots.Clear();
        dots.Top = Univariate::FrameTop;
        dots.Frame = false;
        dots.Grid = false;
        DrawDotPlot();
        DotCanvas->DisplayPlot();
        return;
    }
    WindowPlot->Frame = tab == Tab::Box ? false : Framed;
    WindowPlot->Grid = tab == Tab::Quantile ? Gridded : false;
    Canvas* shownOn = NormalCanvas;
    if (tab == Tab::Histogram) {
        DrawPolygonPlot();
        shownOn = HistogramCanvas;
    } else if (tab == Tab::Density) {
        DrawKernelPlot();
        shownOn = DensityCanvas;
    } else if (tab == Tab::Box) {
        DrawBoxPlot();
        shownOn = BoxCanvas;
    } else {
        DrawQuantilePlot();
    }
    WindowPlot->DisplayOnCanvas(shownOn);
}

void PolygonWindow::DrawPolygonPlot()
{
    Univariate::HistogramChoice choice;
    choice.Display = ItemOf(DisplayMenu, Univariate::HistogramScale::Proportion);
    choice.Fit = ItemOf(DensityMenu, Univariate::HistogramFit::None);
    choice.IntegerBins = IntegerBox->isChecked();
    choice.Cumulative = CumulativeBox->isChecked();
    const Univariate::HistogramResult drawn =
        Univariate::DrawHistogram(*WindowPlot, DataSet->Model(), X, Rows, Label, choice, BinSlider);
    if (!drawn.Drawn) return;
    Bins = drawn.Bins;
    CentralRange = drawn.CentralRange;
    BinsText->setText(QStringLiteral("Bins = ") + QString::number(drawn.Bins));
}

void PolygonWindow::DrawKernelPlot()
{
    Univariate::KernelChoice choice;
    choice.Kernel = KernelMenu->currentText();
    choice.Setting = Bandwidth;
    choice.Stacked = StackBox->isChecked();
    const Univariate::KernelResult drawn = Univariate::DrawKernelPlot(*WindowPlot, DataSet->Model(), X, Rows, Label, choice);
    if (!drawn.Bandwidth) return;
    BandwidthText->setText(QStringLiteral("Bandwidth = ") +
                           QString::fromStdString(StringRoutines::SigFigs(*drawn.Bandwidth, 3)));
    Want(StackBox, drawn.StackShown);
}

Univariate::DotsChoice PolygonWindow::DotsSettings() const
{
    Univariate::DotsChoice dots;
    dots.Horizontal = PlotHorizontal;
    const int cluster = ClusterMenu->currentIndex();
    dots.Clusters = cluster >= 1 && cluster < kClusters.size() ? cluster + 1 : 0;
    dots.Summary = ItemOf(ErrorMenu, Univariate::DotSummary::None);
    dots.Alpha = DataSet->ConfidenceAlpha();
    return dots;
}

bool PolygonWindow::NumericSplit() const
{
    const DataModel& model = DataSet->Model();
    return GID > 0 && model.NumericOfColumn(model.ColumnOfCategorical(GID)) > 0;
}

void PolygonWindow::DrawDotPlot()
{
    Univariate::DotPlotChoice choice;
    choice.Dots = DotsSettings();
    choice.SplitName = PopupText(GroupMenu);
    choice.NumericSplit = NumericSplit();
    choice.OrderByMean = OrderBox->isChecked();
    choice.Reverse = ReverseOrder;
    choice.Jitter = JitterSlider;
    Univariate::DrawDotPlot(*DotCanvas->Plot(), DataSet->Model(), X, Rows, G, VID, GID, Label, choice);
}

void PolygonWindow::DrawBoxPlot()
{
    Univariate::BoxChoice choice;
    choice.Horizontal = PlotHorizontal;
    // The box is hidden without a split, and a hidden box does not notch the single box.
    choice.Notched = GID > 0 && NotchBox->isChecked();
    choice.VariableWidth = WidthBox->isChecked();
    choice.Reverse = ReverseOrder;
    choice.SplitName = PopupText(GroupMenu);
    choice.GroupColours = Univariate::ColoursBySplit(DataSet->Model(), GID);
    choice.NumericSplit = NumericSplit();
    Univariate::DrawBoxPlot(*WindowPlot, DataSet->Model(), X, Rows, G, VID, GID, GCounts, Label, choice);
}
void PolygonWindow::DrawQuantilePlot()
{
    Univariate::QuantileChoice choice;
    choice.Horizontal = PlotHorizontal;
    choice.GroupColours = Univariate::ColoursBySplit(DataSet->Model(), GID);
    choice.Line = ItemOf(FitMenu, Univariate::QuantileLine::None);
    const QuantileShow shown = ItemOf(QuantileMenu, QuantileShow::TukeyLambda);
    if (shown == QuantileShow::Normal) {
        Univariate::DrawNormalPlot(*WindowPlot, DataSet->Model(), X, Rows, G, GID, Label, choice);
    } else if (shown == QuantileShow::Empirical) {
        Univariate::DrawQuantilePlot(*WindowPlot, DataSet->Model(), X, Rows, G, GID, Label, choice);
    } else {
        const Univariate::TukeyTexts texts =
            Univariate::DrawTukeysLambda(*WindowPlot, DataSet->Model(), X, Rows, G, GCounts, GID, Label, LambdaSlider,
                                         PlotHorizontal, choice.GroupColours);
        LambdaText->setText(texts.Lambda);
        if (UBound(X) >= 1) TukeyRText->setText(texts.R);
    }
}

// ---- Menu commands ----

bool PolygonWindow::OwnMenuAction(Command command)
{
    if (command == Command::EditCopy) _EditCopy_Action();
    else if (command == Command::FileSave) _FileSave_Action();
    else if (command == Command::EditSwapAxes) _EditSwapAxes_Action();
    else if (command == Command::EditGrid) _EditGrid_Action();
    else if (command == Command::EditFrame) _EditFrame_Action();
    else return false;
    return true;
}

void PolygonWindow::EnableOwnMenuItems(Enabler& enable)
{
    enable.Enable(Command::FileSave, true);
    enable.Enable(Command::EditCopy, true);
    enable.Enable(Command::EditSwapAxes, ShownTab() != Tab::Histogram);
}

void PolygonWindow::_EditCopy_Action()
{
    if (Platform::Modifiers().Control) Graphs::CopyWindow(*this);
    else Graphs::CopyPicture(ShownPlot());
}

void PolygonWindow::_FileSave_Action() { Graphs::SavePicture(ShownPlot()); }

void PolygonWindow::_EditSwapAxes_Action()
{
    PlotHorizontal = !PlotHorizontal;
    DrawPlot();
}

void PolygonWindow::_EditGrid_Action()
{
    Gridded = !Gridded;
    DrawPlot();
}

void PolygonWindow::_EditFrame_Action()
{
    Framed = !Framed;
    DrawPlot();
}
