/*
 * Builds the window with its five tabs and turns each change of a control into a new drawing.
 * DrawPlot gathers controls and fields into one PolygonChoice, takes the part of the model it
 * needs and hands both to a BesideWork run; once that ends, ShowDrawn moves the values into the
 * members and the picture onto the canvas in front. The dots have a plot of their own on
 * DotCanvas, while the other four tabs share WindowPlot. The menu commands flip a field and go
 * through the same redraw.
 */
#include "plots/univariate/PolygonWindow.h"

#include "plots/common/ChosenVariable.h"
#include "plots/common/ContextualColourMenu.h"

#include "data/DataSource.h"
#include "model/Extraction.h"
#include "model/LevelOrder.h"
#include "model/Transforms.h"
#include "numerics/Arrays.h"
#include "numerics/StringRoutines.h"
#include "platform/Platform.h"
#include "plot/Canvas.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/common/KernelMenu.h"
#include "plot/Colours.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/PolygonStep.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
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
    // Ids count from 1, so 0 for none fails the first test. The second keeps an id past the end
    // from being looked up: with flags for ids 1 to 3, id 4 gives 0.
    return id >= 1 && id <= UBound(treated) && treated[At(id)] ? id : 0;
}

} // namespace

// The order here matters: widgets first, then their places and pages, then the plot and the
// worker, and the signals last. Widgets given this window as parent are deleted with it by Qt.
PolygonWindow::PolygonWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Univariate Plots"), QSize(460, 480), QSize(460, 480), Activation::Follows)
{
    PlotPanel = new QTabWidget(this);
    // The pages stay empty. The controls are children of the window laid over the panel, and
    // pages_ shows those that belong to the tab in front. The captions must follow the order of
    // Tab, whose values serve as page indexes.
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
    // Starts on the same item that Choice falls back to for this popup, so both give proportions
    // by default.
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


    // The places are left, top, width and height in a window of 460 by 480: the panel ends at 12 +
    // 436 = 448, which leaves a margin of 12 on the right as on the left.
    Place(PlotPanel, {12, 66, 436, 394}, Left | Top | Right | Bottom);
    Place(StaticText1, {20, 7, 61, 20}, 0);
    Place(VariableMenu, {91, 7, 108, 20}, 0);
    Place(StaticText2, {252, 7, 78, 20}, Top | Right);
    Place(TransformMenu, {340, 7, 108, 20}, Top | Right);
    Place(SplitText, {20, 34, 61, 20}, Left | Top);
    Place(GroupMenu, {91, 34, 108, 20}, Left | Top);
    const int all = Left | Top | Right | Bottom;
    // All five canvases must keep one rectangle. Choice takes the size from DensityCanvas for
    // every tab but Dot, so a canvas placed differently would be shown a picture of the wrong
    // size.
    for (Canvas* canvas : {static_cast<Canvas*>(DotCanvas), HistogramCanvas, DensityCanvas, BoxCanvas, NormalCanvas}) {
        Place(canvas, {20, 103, 420, 250}, all);
        canvas->setFocusPolicy(Qt::NoFocus);
        // The canvas is captured by value because the loop variable ends with each pass. The
        // handlers tell by it which setting a drag moves.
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
    // Controls of different tabs share places, as BinsText, BandwidthText and LambdaText do at 20,
    // 361. That works because only one tab's controls are shown at a time.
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

    // Controls left out of these lists do not follow the pages: the variable and transform popups
    // stay on view for every tab, and ShowSplit sees to the split popup and its label.
    pages_.OnPage(static_cast<int>(Tab::Dot), {DotCanvas, OrderBox, StaticText8, ErrorMenu, StaticText9, ClusterMenu});
    pages_.OnPage(static_cast<int>(Tab::Histogram), {HistogramCanvas, BinsText, IntegerBox, DisplayText, DisplayMenu,
                                                     StaticText4, DensityMenu, CumulativeBox});
    pages_.OnPage(static_cast<int>(Tab::Density), {DensityCanvas, BandwidthText, KernelText, KernelMenu, StackBox});
    pages_.OnPage(static_cast<int>(Tab::Box), {BoxCanvas, NotchBox, WidthBox});
    pages_.OnPage(static_cast<int>(Tab::Quantile),
                  {NormalCanvas, StaticText13, QuantileMenu, FitText, FitMenu, LambdaText, TukeyRText});
    Want(OrderBox, false);
    Want(CumulativeBox, false);
    // The line and lambda controls start unwanted to match the Show popup, which opens on
    // Empirical; QuantileMenu_Change brings them in when they apply.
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
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);

    // Connected last, so the tab and popup items set above start no drawing. From here on a signal
    // may reach DrawPlot, which needs WindowPlot and drawing_ to exist.
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &PolygonWindow::PlotPanel_Change);
    QObject::connect(QuantileMenu, &QComboBox::currentIndexChanged, this, &PolygonWindow::QuantileMenu_Change);
    // currentIndexChanged is also sent when code changes the item, so filling a popup or taking
    // kept choices can call DrawPlot; AllowPlot is what holds such drawings back. QuantileMenu is
    // absent because its own slot redraws after showing the right controls.
    for (QComboBox* popup : {VariableMenu, TransformMenu, GroupMenu, ErrorMenu, ClusterMenu, DisplayMenu, DensityMenu,
                             KernelMenu, FitMenu})
        QObject::connect(popup, &QComboBox::currentIndexChanged, this, &PolygonWindow::DrawPlot);
    // clicked is sent for the user's clicks but not by setChecked, so a box ticked from code needs
    // a redraw from elsewhere.
    for (QCheckBox* box : {OrderBox, StackBox, IntegerBox, WidthBox, CumulativeBox, NotchBox})
        QObject::connect(box, &QCheckBox::clicked, this, &PolygonWindow::DrawPlot);
}

// Defined here, where PlotClass is a complete type, so that the plot held by WindowPlot can be
// deleted.
PolygonWindow::~PolygonWindow() = default;

// ---- Tab pages ----

void PolygonWindow::Want(QWidget* control, bool wanted)
{
    // Being wanted is kept apart from being on the page in front. The refresh afterwards makes the
    // change visible at once if the control's tab is showing.
    pages_.Want(control, wanted);
    ShowPages();
}

void PolygonWindow::ShowPages() { pages_.Show(PlotPanel->currentIndex()); }

PolygonWindow::Tab PolygonWindow::ShownTab() const
{
    // The panel always has a tab in front; the Quantile tab stands for none.
    return ShownPage(PlotPanel, Tab::Quantile);
}

// The histogram and the density have no split. The popup keeps its item while hidden, so going
// back to one of these three tabs splits by the same variable again.
bool PolygonWindow::SplitShown() const
{
    const Tab tab = ShownTab();
    return tab == Tab::Dot || tab == Tab::Box || tab == Tab::Quantile;
}

// Copy and save go through here, so they take the plot of the tab in front. It must choose between
// the two plots just as ShowDrawn does when it stores a drawing.
PlotClass& PolygonWindow::ShownPlot() { return ShownTab() == Tab::Dot ? *DotCanvas->Plot() : *WindowPlot; }

// ---- Popups ----

void PolygonWindow::FillPopups()
{
    // DataSet is used without a test, so this may be called only while the window has one.
    DataSet->AddNonIndexMenu(GroupMenu);
    DataSet->AddContinuousMenu(VariableMenu);
}


void PolygonWindow::PlotPanel_Change()
{
    // The controls change before the drawing starts, so on a large table the new tab's controls
    // are in place while its plot is still being made.
    ShowSplit();
    DrawPlot();
}

bool PolygonWindow::DrawsRowsOnce() const { return Univariate::DrawsRowsOnce(ShownTab()); }

void PolygonWindow::ShowSplit()
{
    const bool split = SplitShown();
    // These two belong to several tabs at once and are in none of the page lists, so they are
    // shown and hidden directly.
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
    // Falls back to Tukey's lambda when the popup has no usable item, as Choice does, so the
    // controls shown always fit the plot drawn. For Empirical all four controls go.
    const QuantileShow shown = ItemOf(QuantileMenu, QuantileShow::TukeyLambda);
    Want(FitText, shown == QuantileShow::Normal);
    Want(FitMenu, shown == QuantileShow::Normal);
    Want(LambdaText, shown == QuantileShow::TukeyLambda);
    Want(TukeyRText, shown == QuantileShow::TukeyLambda);
}

// ---- The redraw ----

Univariate::DotsChoice PolygonWindow::DotsSettings() const
{
    Univariate::DotsChoice dots;
    dots.Horizontal = PlotHorizontal;
    const int cluster = ClusterMenu->currentIndex();
    // Item 1 stands for 2 clusters and item 4 for 5. "None" at 0, and the -1 of a popup with no
    // current item, both give 0 for no clustering.
    dots.Clusters = cluster >= 1 && cluster < kClusters.size() ? cluster + 1 : 0;
    dots.Summary = ItemOf(ErrorMenu, Univariate::DotSummary::None);
    dots.Alpha = DataSet->ConfidenceAlpha();
    return dots;
}

// Tells whether the split's column can also be read as a numeric variable. A split of 0 is turned
// away before its column is looked up.
bool PolygonWindow::NumericSplit(int split) const
{
    const DataModel& model = DataSet->Model();
    return split > 0 && model.NumericOfColumn(model.ColumnOfCategorical(split)) > 0;
}

// Reads the settings of every tab into one value, so the drawing step never has to touch a widget
// from another thread. It needs a data set, which DrawPlot has tested for.
Univariate::PolygonChoice PolygonWindow::Choice() const
{
    const DataModel& model = DataSet->Model();
    Univariate::PolygonChoice choice;
    choice.Tab = ShownTab();
    // A variable no longer treated as continuous becomes 0 here, even while the popup still names
    // it; the split below is checked the same way as categorical.
    choice.Variable = Treated(ChosenContinuous(model, VariableMenu), model.TreatAsContinuous());
    const int split = SplitShown() ? Treated(ChosenCategorical(model, GroupMenu), model.TreatAsCategorical()) : 0;
    choice.Split = split;
    choice.Transform = TransformMenu->currentText();
    choice.Label = Numerics::TransformLabel(PopupText(VariableMenu), choice.Transform);
    // Every canvas has the place and size of the density canvas, for which the plot is made.
    const Canvas* canvas = choice.Tab == Tab::Dot ? static_cast<const Canvas*>(DotCanvas) : DensityCanvas;
    choice.Size = canvas->size();
    choice.PixelRatio = canvas->devicePixelRatioF();
    // The two plots hold their own point sizes, so the size must come from the plot that this tab
    // will replace. Otherwise the new plot would bring in the other one's size.
    choice.PointSize = (choice.Tab == Tab::Dot ? DotCanvas->Plot() : WindowPlot.get())->PointSize;
    choice.Framed = Framed;
    choice.Gridded = Gridded;
    choice.Hue = Graphs::HueOffset;

    choice.Dots.Dots = DotsSettings();
    choice.Dots.SplitName = PopupText(GroupMenu);
    choice.Dots.NumericSplit = NumericSplit(split);
    choice.Dots.OrderByMean = OrderBox->isChecked();
    choice.Dots.Reverse = ReverseOrder;
    choice.Dots.Jitter = JitterSlider;
    choice.Dots.Seed = Platform::RndSeed();

    choice.Histogram.Display = ItemOf(DisplayMenu, Univariate::HistogramScale::Proportion);
    choice.Histogram.Fit = ItemOf(DensityMenu, Univariate::HistogramFit::None);
    choice.Histogram.IntegerBins = IntegerBox->isChecked();
    choice.Histogram.Cumulative = CumulativeBox->isChecked();
    // Negative asks for the automatic count. ShowDrawn stores the setting that comes back, so
    // later drawings start from that.
    choice.BinSetting = BinSlider;

    choice.Kernel.Kernel = KernelMenu->currentText();
    choice.Kernel.Setting = Bandwidth;
    choice.Kernel.Stacked = StackBox->isChecked();

    choice.Box.Horizontal = PlotHorizontal;
    // The box is hidden without a split, and a hidden box does not notch the single box.
    choice.Box.Notched = split > 0 && NotchBox->isChecked();
    choice.Box.VariableWidth = WidthBox->isChecked();
    choice.Box.Reverse = ReverseOrder;
    choice.Box.SplitName = PopupText(GroupMenu);
    choice.Box.GroupColours = Univariate::ColoursBySplit(model, split);
    choice.Box.NumericSplit = NumericSplit(split);

    choice.Quantile.Horizontal = PlotHorizontal;
    choice.Quantile.GroupColours = Univariate::ColoursBySplit(model, split);
    choice.Quantile.Line = ItemOf(FitMenu, Univariate::QuantileLine::None);
    choice.Show = ItemOf(QuantileMenu, QuantileShow::TukeyLambda);
    choice.LambdaSlider = LambdaSlider;
    return choice;
}

// Every redraw comes through here. With no data set, or while AllowPlot is off, it does nothing
// and the picture on view stays.
void PolygonWindow::DrawPlot()
{
    if (!DataSet || !AllowPlot) return;
    Univariate::PolygonChoice choice = Choice();
    // What the window holds of the drawing (its variable, split and caption, and the split's
    // boxes) follows it when it shows: a drawing cancelled leaves those of the one shown.
    const int variable = choice.Variable, split = choice.Split;
    // Copied out now because choice is moved into the step below and may not be read after that.
    const QString label = choice.Label;

    // The step reads a part of the model (the variable, the split, the colouring) and the
    // choices as they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    DataModel part = Univariate::PolygonPart(model, choice);
    // Remembered so that the last function can tell whether the data changed while the drawing was
    // being made.
    const std::uint64_t revision = DataSet->Revision();
    const bool beside = model.Observations() >= BesideRows;
    // The first function owns its part and choices and captures nothing of the window, so it can
    // run on another thread. The second captures this and sets widgets, so it belongs to the
    // window thread.
    drawing_->Start<Univariate::PolygonDrawn>(
        QStringLiteral("Drawing the plots of %1...").arg(VariableMenu->currentText()),
        [part = std::move(part), choice = std::move(choice)](BesideWork::Run& run) {
            return Univariate::DrawPolygon(part, choice, run.StopFlag());
        },
        [this, revision, variable, split, label](Univariate::PolygonDrawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) {
                // Returning before any member is set keeps VID, GID and Label matched to the
                // picture still on view until the new drawing arrives.
                DrawPlot();
                return;
            }
            VID = variable;
            GID = split;
            Label = label;
            // Levels in an order the user chose stand in it: there is no order by mean to offer.
            Want(OrderBox, GID > 0 && !LevelOrder::Chosen(DataSet->Model(), GID));
            // Widths and notches compare boxes between groups, so one box has no use for them. GID
            // is also 0 after a histogram or density drawing, and the next split drawing brings
            // the boxes back.
            Want(WidthBox, GID > 0);
            Want(NotchBox, GID > 0);
            ShowDrawn(drawn);
        },
        beside);
}

// Takes over a finished drawing. The values move first, since the text for r below looks at the
// new X, and the plot goes last.
void PolygonWindow::ShowDrawn(Univariate::PolygonDrawn& drawn)
{
    SayCounts();
    // A stopped drawing has no plot. Leaving here keeps the former values together with the former
    // picture.
    if (!drawn.Plot) return;
    X = std::move(drawn.X);
    G = std::move(drawn.G);
    Rows = std::move(drawn.Rows);
    GCounts = std::move(drawn.GCounts);
    // Groups is left alone for an unsplit drawing, so it may be relied on only while GID is above
    // 0.
    if (GID > 0) Groups = drawn.Groups;
    if (drawn.Histogram) {
        // An automatic count becomes the setting, so a drag starts from the bins on view: from 12
        // bins, 30 pixels to the right give 12 + 30 / 10 = 15.
        BinSlider = drawn.BinSetting;
        if (drawn.Histogram->Drawn) {
            Bins = drawn.Histogram->Bins;
            CentralRange = drawn.Histogram->CentralRange;
            BinsText->setText(QStringLiteral("Bins = ") + QString::number(drawn.Histogram->Bins));
        }
    }
    // Without a bandwidth there was no estimate to describe, so the text and the Stack box stay as
    // they were.
    if (drawn.Kernel && drawn.Kernel->Bandwidth) {
        BandwidthText->setText(QStringLiteral("Bandwidth = ") +
                               QString::fromStdString(StringRoutines::SigFigs(*drawn.Kernel->Bandwidth, 3)));
        Want(StackBox, drawn.Kernel->StackShown);
    }
    if (drawn.Tukey) {
        LambdaText->setText(drawn.Tukey->Lambda);
        // With no values there is no r to report, and the text keeps what it last said.
        if (UBound(X) >= 1) TukeyRText->setText(drawn.Tukey->R);
    }
    // The dots moved their observations a step, as a drawing on this thread would have.
    DataSet->Model().Observation().Follow(drawn.Observations);

    // The drawing moves into the plot the tab shows, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    const Tab tab = ShownTab();
    if (tab == Tab::Dot) {
        // The plot was made off screen without a canvas, so it gets one before the move carries
        // its contents into the plot on view.
        drawn.Plot->TargetCanvas = DotCanvas;
        *DotCanvas->Plot() = std::move(*drawn.Plot);
        DotCanvas->ShowPicture(DotCanvas->Plot()->Buffer);
        return;
    }
    // WindowPlot keeps DensityCanvas as its target for all four tabs, as in the constructor; only
    // the finished picture goes to the canvas of the tab in front.
    drawn.Plot->TargetCanvas = DensityCanvas;
    *WindowPlot = std::move(*drawn.Plot);
    Canvas* shownOn = tab == Tab::Histogram ? HistogramCanvas
                      : tab == Tab::Density ? DensityCanvas
                      : tab == Tab::Box     ? BoxCanvas
                                            : NormalCanvas;
    shownOn->ShowPicture(WindowPlot->Buffer);
}

// ---- Menu commands ----

bool PolygonWindow::OwnMenuAction(Command command)
{
    // Returns false for a command that is not this window's own, so the caller can tell it was not
    // handled.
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
    // The histogram's settings carry no PlotHorizontal, so swapping the axes would change nothing
    // there.
    enable.Enable(Command::EditSwapAxes, ShownTab() != Tab::Histogram);
}

void PolygonWindow::_EditCopy_Action()
{
    // With Control held the whole window is copied, controls included; otherwise just the plot of
    // the tab in front.
    if (Platform::Modifiers().Control) Graphs::CopyWindow(*this);
    else Graphs::CopyPicture(ShownPlot());
}

void PolygonWindow::_FileSave_Action() { Graphs::SavePicture(ShownPlot()); }

void PolygonWindow::_EditSwapAxes_Action()
{
    // One field serves the dots, the boxes and the quantile plots, so a swap made on one of these
    // tabs holds on the others too.
    PlotHorizontal = !PlotHorizontal;
    DrawPlot();
}

void PolygonWindow::_EditGrid_Action()
{
    // Only the Quantile tab draws a grid. On another tab the field still flips, and the change
    // shows once Quantile is in front.
    Gridded = !Gridded;
    DrawPlot();
}

void PolygonWindow::_EditFrame_Action()
{
    // The Dot and Box tabs are drawn unframed whatever this says, so the change shows on the other
    // three.
    Framed = !Framed;
    DrawPlot();
}
