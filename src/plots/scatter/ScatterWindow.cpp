/*
 * Turns the popups, drags and keys of the bivariate plots window into drawings. Most changes end
 * in DrawScatterPlot, which gathers the window's state into one choice, cuts out the part of the
 * model it needs and starts the drawing step, beside the window for a large table. ShowDrawn takes
 * the result, updates the read-outs and moves the picture into the one plot that both tabs share.
 * The data revision and a staleness count, noted at the start, tell on arrival whether the result
 * still fits. DrawJointCI works directly on the shared plot instead.
 */
#include "plots/scatter/ScatterWindow.h"

#include "data/DataSource.h"
#include "model/Extraction.h"
#include "model/Transforms.h"
#include "platform/Platform.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/ReportCopy.h"
#include "plots/scatter/JointRegion.h"
#include "plots/scatter/LeastSquaresCurves.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"
#include "windowkit/WhyGreyed.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using ScatterCurves::FitCurve;

// The Fit Curve popup's items, in the order of the curves they stand for.
constexpr std::pair<FitCurve, const char*> kCurves[] = {
    {FitCurve::None, "None"},
    {FitCurve::JoinPoints, "Join Points"},
    {FitCurve::LSLinear, "LS Linear"},
    {FitCurve::LSQuadratic, "LS Quadratic"},
    {FitCurve::LSCubic, "LS Cubic"},
    {FitCurve::LSQuartic, "LS Quartic"},
    {FitCurve::LSOrigin, "LS Linear (0,0)"},
    {FitCurve::Loess, "Loess"},
    {FitCurve::Mean, "Mean"},
    {FitCurve::Median, "Median"},
    {FitCurve::Density, "Density"},
    {FitCurve::Identity, "Identity"},
    {FitCurve::Power, "Power"},
    {FitCurve::LSPower, "LS Power"},
    {FitCurve::Exponential, "Exponential"},
    {FitCurve::LSExponential, "LS Exponential"},
};
// The bound CurveAt checks against, taken from the table so that it follows when a curve is added.
constexpr int kCurveCount = static_cast<int>(std::size(kCurves));

// Built from the same table CurveAt reads, so a popup index is also an index into kCurves.
// Reordering one without the other would pair captions with the wrong curves.
QStringList CurveItems()
{
    QStringList items;
    for (const auto& [curve, caption] : kCurves) items.append(QString::fromUtf8(caption));
    return items;
}

// The Density tab's popup: its items in the order of what they show.
const QStringList kDensityShows = {QStringLiteral("Density"), QStringLiteral("Contours"), QStringLiteral("Both")};

// A press is contextual when the right button makes it.
bool ContextualPress() { return QGuiApplication::mouseButtons() & Qt::RightButton; }

} // namespace

// Builds and places the controls first, then the plot, and connects the signals last, so filling
// the popups here starts no drawing.
ScatterWindow::ScatterWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Bivariate Plots"), QSize(460, 460), QSize(460, 460), Activation::Follows)
{
    StaticText1 = MakeLabel(QStringLiteral("Y Variable:"));
    YVariableMenu = MakePopup();
    StaticText3 = MakeLabel(QStringLiteral("Y Transform:"));
    YTransformMenu = MakePopup(Numerics::TransformMenuItems());
    StaticText2 = MakeLabel(QStringLiteral("X Variable:"));
    XVariableMenu = MakePopup();
    StaticText4 = MakeLabel(QStringLiteral("X Transform:"));
    XTransformMenu = MakePopup(Numerics::TransformMenuItems());
    PlotPanel = new QTabWidget(this);
    // The pages are empty. The controls belong to the window and lie over the panel, so changing
    // the page does not hide them and ShowTabControls has to.
    AddPage(PlotPanel, new QWidget, QStringLiteral("Scatter"));
    AddPage(PlotPanel, new QWidget, QStringLiteral("Density"));

    ScatterCanvas = new PlotCanvas(this);
    ScatterCanvas->setToolTip(QStringLiteral("Drag left/right to change bins/loess smoothing\n"
                                             "Drag up/down to change density bandwidth\n"
                                             "Number keys to change point size"));
    AlphaText = new QLabel(this);
    StaticText5 = MakeLabel(QStringLiteral("Fit Curve:"));
    Curve = MakePopup(CurveItems());
    BandwidthText = new QLabel(QStringLiteral("Bandwidth:"), this);
    IntervalsText = MakeLabel(QStringLiteral("Intervals:"));
    IntervalsMenu = MakePopup({QStringLiteral("None"), QStringLiteral("Confidence"), QStringLiteral("Prediction"),
                               QStringLiteral("Bootstrap")});
    DensityCanvas = new Canvas(this);
    DensityCanvas->setToolTip(QStringLiteral("Drag left/right to change bandwidth"));
    MsgText = new QLabel(this);
    QFont italic = MsgText->font();
    italic.setItalic(true);
    MsgText->setFont(italic);
    DensityText = MakeLabel(QStringLiteral("Show:"));
    DensityMenu = MakePopup(kDensityShows);

    Place(StaticText1, {4, 7, 75, 20}, Left | Top);
    Place(YVariableMenu, {85, 7, 108, 20}, Left | Top);
    Place(StaticText3, {224, 7, 94, 20}, Right | Top);
    Place(YTransformMenu, {324, 7, 108, 20}, Right | Top);
    Place(StaticText2, {4, 34, 75, 20}, Left | Top);
    Place(XVariableMenu, {85, 34, 108, 20}, Left | Top);
    Place(StaticText4, {224, 34, 94, 20}, Right | Top);
    Place(XTransformMenu, {324, 34, 108, 20}, Right | Top);
    Place(PlotPanel, {12, 66, 436, 374}, Left | Top | Right | Bottom);
    Place(ScatterCanvas, {20, 103, 420, 244}, Left | Top | Right | Bottom);
    Place(AlphaText, {20, 359, 215, 20}, Left | Bottom);
    Place(StaticText5, {257, 359, 63, 20}, Right | Bottom);
    Place(Curve, {332, 359, 108, 20}, Right | Bottom);
    Place(BandwidthText, {20, 391, 153, 20}, Left | Bottom);
    Place(IntervalsText, {257, 391, 63, 20}, Right | Bottom);
    Place(IntervalsMenu, {332, 391, 108, 20}, Right | Bottom);
    // The same rectangle as the scatter canvas. A plot sized for one therefore fits the other, and
    // Choice relies on that.
    Place(DensityCanvas, {20, 103, 420, 244}, Left | Top | Right | Bottom);
    Place(MsgText, {20, 359, 241, 20}, Left | Bottom);
    Place(DensityText, {273, 359, 45, 19}, Right | Bottom);
    Place(DensityMenu, {332, 359, 108, 20}, Right | Bottom);
    ShowTabControls();

    // When the plot cannot be made the constructor stops here: no worker exists and no signal is
    // connected. FillPopups, DrawScatterPlot, resizeEvent and DrawJointCI test plotMade_ for this
    // reason.
    plotMade_ = AdoptPlot(ScatterCanvas, "Insufficient memory for scatter plot.");
    if (!plotMade_) return;
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*ScatterCanvas);

    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, [this] {
        ShowTabControls();
        DrawScatterPlot();
    });
    // Variables and transforms change the pairs themselves, so they go through VariableChanged,
    // which also marks the kept density as stale. The curve, interval and show popups below leave
    // it usable.
    for (QComboBox* menu : {XVariableMenu, YVariableMenu, XTransformMenu, YTransformMenu})
        QObject::connect(menu, &QComboBox::currentIndexChanged, this, &ScatterWindow::VariableChanged);
    QObject::connect(Curve, &QComboBox::currentIndexChanged, this, &ScatterWindow::CurveChanged);
    QObject::connect(IntervalsMenu, &QComboBox::currentIndexChanged, this, &ScatterWindow::DrawScatterPlot);
    QObject::connect(DensityMenu, &QComboBox::currentIndexChanged, this, &ScatterWindow::DrawScatterPlot);
    connect(ScatterCanvas, &Canvas::MouseDown, this, [this](int x, int y) { MouseDown(x, y, ContextualPress()); });
    connect(DensityCanvas, &Canvas::MouseDown, this, [this](int x, int y) { MouseDown(x, y, ContextualPress()); });
    connect(ScatterCanvas, &Canvas::MouseDrag, this, &ScatterWindow::ScatterMouseDrag);
    connect(ScatterCanvas, &Canvas::MouseUp, this, &ScatterWindow::ScatterMouseUp);
    connect(DensityCanvas, &Canvas::MouseDrag, this, &ScatterWindow::DensityMouseDrag);
    connect(DensityCanvas, &Canvas::MouseUp, this, &ScatterWindow::DensityMouseUp);
}

ScatterWindow::~ScatterWindow() = default;

void ScatterWindow::FillPopups()
{
    if (!plotMade_) return;
    DataSet->AddContinuousMenu(XVariableMenu);
    DataSet->AddContinuousMenu(YVariableMenu);
    // Moves X one item on from where it stands, wrapping at the end: of three items, 0 becomes 1
    // and 2 becomes 0, and a single item stays put. The count is tested first because a remainder
    // by zero is undefined.
    if (XVariableMenu->count() > 0) XVariableMenu->setCurrentIndex((XVariableMenu->currentIndex() + 1) % XVariableMenu->count());
    // Needed even after the line above, because an index that does not change sends no signal and
    // so never reaches VariableChanged.
    StaleDensity();
}


void ScatterWindow::VariableChanged()
{
    // Must come before the drawing, since Choice would otherwise hand the old pair's density to
    // the step for reuse.
    StaleDensity();
    DrawScatterPlot();
}

void ScatterWindow::CurveChanged()
{
    // The intervals popup and the bandwidth text depend on the chosen curve, so they are shown or
    // hidden before the redraw.
    ShowTabControls();
    DrawScatterPlot();
}

ScatterWindow::Tab ScatterWindow::ShownTab() const { return ShownPage(PlotPanel, Tab::Scatter); }

FitCurve ScatterWindow::ChosenCurve() const { return CurveAt(Curve->currentIndex()); }

// An empty popup reports the index -1, which is read as no curve, as is an index past the table.
FitCurve ScatterWindow::CurveAt(int item) { return item >= 0 && item < kCurveCount ? kCurves[item].first : FitCurve::None; }

ScatterWindow::DensityShow ScatterWindow::ShownDensity() const
{
    return ItemOf(DensityMenu, DensityShow::Density);
}

void ScatterWindow::ShowTabControls()
{
    const bool scatter = ShownTab() == Tab::Scatter;
    const FitCurve curve = ChosenCurve();
    for (QWidget* control : {static_cast<QWidget*>(ScatterCanvas), static_cast<QWidget*>(AlphaText),
                             static_cast<QWidget*>(StaticText5), static_cast<QWidget*>(Curve)})
        control->setVisible(scatter);
    // Intervals are offered only for least-squares curves, on the Scatter tab. The popup keeps its
    // choice while hidden.
    IntervalsMenu->setVisible(scatter && ScatterCurves::LSModelOf(curve).has_value());
    // Asks whether the popup would show once the window does. isVisible would answer false while
    // the window is still hidden, as it is during construction, and the label would then stay
    // hidden.
    IntervalsText->setVisible(IntervalsMenu->isVisibleTo(this));
    BandwidthText->setVisible(scatter && curve == FitCurve::Density);
    for (QWidget* control : {static_cast<QWidget*>(DensityCanvas), static_cast<QWidget*>(MsgText),
                             static_cast<QWidget*>(DensityText), static_cast<QWidget*>(DensityMenu)})
        control->setVisible(!scatter);
}

// ---- Mouse ----

bool ScatterWindow::MouseDown(int x, int y, bool contextual)
{
    // A contextual press opens the colour menu and clears this flag, so the drag and release that
    // follow it move no slider and select no row.
    pressFollowed_ = !contextual;
    if (contextual) {
        if (QMenu* colours = AppServices::Current().EditColour()) colours->popup(QCursor::pos());
        return false;
    }
    // The press position and the sliders as they stood are kept as the origin of the whole drag.
    SX = x;
    SY = y;
    OldXSlider = XSlider;
    OldYSlider = YSlider;
    return true;
}

void ScatterWindow::SetSliders(int x, int y, double divisor)
{
    // Measured from the press, not from the last move, so returning to the start gives back the
    // old value. With a divisor of 100 and a slider at 0.5, 30 pixels to the right give 0.8 and 80
    // stop at 1. Downward movement raises YSlider, because y grows downwards.
    XSlider = std::clamp(OldXSlider + (x - SX) / divisor, 0.0, 1.0);
    YSlider = std::clamp(OldYSlider + (y - SY) / divisor, 0.0, 1.0);
}

bool ScatterWindow::Drag(int x, int y, double divisor)
{
    if (!pressFollowed_) return false;
    SetSliders(x, y, divisor);
    // Called before the caller starts its redraw, so it concerns the drawing already under way and
    // not the next one.
    drawing_->LetRunningFinish();
    return true;
}

void ScatterWindow::ScatterMouseDrag(int x, int y)
{
    // On this tab 100 pixels cover a slider's full range. The density canvas needs 150, so its
    // drags are finer.
    if (Drag(x, y, 100)) DrawScatterPlot();
}

void ScatterWindow::DensityMouseDrag(int x, int y)
{
    if (Drag(x, y, 150)) DrawScatterPlot();
}

void ScatterWindow::ScatterMouseUp(int x, int y)
{
    // A release exactly where the press began is a click: the sliders go back to their values at
    // the press and the rows near the point are selected. A drag that ends on its starting pixel
    // counts as a click too.
    if (pressFollowed_ && x == SX && y == SY) {
        pressFollowed_ = false;
        XSlider = OldXSlider;
        YSlider = OldYSlider;
        if (RowSelectionTarget* rows = RowSelection(); Plot && rows) Plot->SelectObservations(*rows, x, y, 4);
        return;
    }
    // Drag tests pressFollowed_, so the flag may be cleared only after this call. The sliders take
    // their final values here without starting a drawing.
    Drag(x, y, 100);
    pressFollowed_ = false;
}

void ScatterWindow::DensityMouseUp(int x, int y)
{
    Drag(x, y, 150);
    pressFollowed_ = false;
}

// ---- Keys ----

bool ScatterWindow::Event_KeyDown(const QString& key, int code, bool command)
{
    if (ShownTab() == Tab::Scatter) {
        ScatterCanvas->Event_KeyDown(key); // the point-size keys, which redraw through DrawPlot
    } else if (command && (code == Qt::Key_Right || code == Qt::Key_Left)) {
        const int tab = PlotPanel->currentIndex();
        const int tabs = PlotPanel->count();
        // Adding tabs - 1 steps back by one without going negative: from tab 0 of 2, (0 + 1) % 2
        // gives 1. With two tabs both arrows therefore lead to the other one.
        PlotPanel->setCurrentIndex((tab + (code == Qt::Key_Right ? 1 : tabs - 1)) % tabs);
    }
    return false;
}

void ScatterWindow::keyPressEvent(QKeyEvent* event)
{
    // The scatter canvas applies its own keys when it has the focus; the window sees them
    // only as they pass on.
    const bool command = event->modifiers() & Qt::ControlModifier;
    // Handling the key here while the canvas has the focus would apply one keystroke twice.
    if (!(ShownTab() == Tab::Scatter && ScatterCanvas->hasFocus())) Event_KeyDown(event->text(), event->key(), command);
    ChildWindow::keyPressEvent(event);
}

void ScatterWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    // Without a plot there is nothing to redraw, and the base class has already done its part.
    if (plotMade_) RedrawResized([this] { DrawScatterPlot(); });
}

// ---- Menu ----

bool ScatterWindow::OwnMenuAction(Command command)
{
    if (command == Command::FileSave) {
        // The command counts as handled even when there is no plot to save.
        if (Plot) Graphs::SavePicture(*Plot);
        return true;
    }
    if (command == Command::EditSwapAxes) {
        // The X index is saved because the next line overwrites it. Each popup that changes sends
        // its own signal, so a swap can ask for two drawings, the first with the Y variable on
        // both axes.
        const int x = XVariableMenu->currentIndex();
        XVariableMenu->setCurrentIndex(YVariableMenu->currentIndex());
        YVariableMenu->setCurrentIndex(x);
        return true;
    }
    return false;
}

void ScatterWindow::EnableOwnMenuItems(Enabler& enable)
{
    enable.Enable(Command::FileSave, true);
    enable.Enable(Command::EditSwapAxes, true);
}

// ---- The drawing ----

namespace {

// The transform a popup names for the extraction, which takes no name for "None".
QString TransformName(const QComboBox* menu) { return menu->currentIndex() > 0 ? menu->currentText() : QString(); }

} // namespace

// Reads the window's whole state into one value. Whatever the step needs has to be copied here,
// because it does not look at the window again.
ScatterCurves::ScatterChoice ScatterWindow::Choice() const
{
    ScatterCurves::ScatterChoice choice;
    choice.Tab = ShownTab();
    choice.X = PopupPosition(XVariableMenu);
    choice.Y = PopupPosition(YVariableMenu);
    choice.XTransform = TransformName(XTransformMenu);
    choice.YTransform = TransformName(YTransformMenu);
    choice.XName = PopupText(XVariableMenu);
    choice.YName = PopupText(YVariableMenu);
    choice.XLabel = Numerics::TransformLabel(choice.XName, XTransformMenu->currentText());
    choice.YLabel = Numerics::TransformLabel(choice.YName, YTransformMenu->currentText());
    choice.Curve = ChosenCurve();
    choice.Bands = ItemOf(IntervalsMenu, ScatterCurves::Intervals::None);
    choice.Show = ShownDensity();
    choice.XSlider = XSlider;
    choice.YSlider = YSlider;
    choice.Alpha = DataSet->ConfidenceAlpha();
    // Both tabs draw on the plot made for the scatter canvas, whose place the density
    // canvas shares.
    choice.Size = ScatterCanvas->size();
    choice.PixelRatio = ScatterCanvas->devicePixelRatioF();
    // The window's plot holds the current point size, and the step draws on a new plot that has to
    // be told it.
    choice.PointSize = Plot->PointSize;
    choice.Hue = Graphs::HueOffset;
    // A seed is asked for only when resamples will be drawn. For other drawings it stays 0.
    if (choice.Bands == ScatterCurves::Intervals::Bootstrap)
        choice.Seed = Platform::RndSeed();
    // The kept densities go along only while they match the current variables and transforms.
    // Otherwise the grids stay empty and the step makes them afresh.
    if (!UpdateDensity) {
        choice.Density = kTransformDensity;
        choice.ColourDensity = kTransformColourDensity;
    }
    return choice;
}

void ScatterWindow::DrawScatterPlot()
{
    if (!DataSet || !AllowPlot || !plotMade_) return;
    ScatterCurves::ScatterChoice choice = Choice();
    const Tab tab = choice.Tab;
    // The step reads a part of the model (both variables, the colouring) and the choices as
    // they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    DataModel part = ScatterCurves::ScatterPart(model, choice);
    // The revision and the staleness count are noted before the step starts and copied into the
    // completion handler, which compares them with the values found when the result arrives.
    const std::uint64_t revision = DataSet->Revision();
    const unsigned stale = densityStaled_;
    const bool beside = model.Observations() >= SnapshotWork::BesideRows;
    // Said before the choice moves into the step: an argument's order of evaluation is the
    // compiler's.
    const QString what = QStringLiteral("Drawing the bivariate plot of %1 and %2...").arg(choice.YName, choice.XName);
    // The first function owns the part and the choice by move, so it does not depend on the model
    // or on this call's locals. The second handles the result and uses the window's members.
    drawing_->Start<ScatterCurves::ScatterDrawn>(
        what,
        [part = std::move(part), choice = std::move(choice)](BesideWork::Run& run) {
            return ScatterCurves::DrawScatter(part, choice, run.StopFlag());
        },
        [this, revision, tab, stale](ScatterCurves::ScatterDrawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) DrawScatterPlot();
            else ShowDrawn(drawn, tab, stale);
        },
        beside);
}

bool ScatterWindow::DrawsRowsOnce() const
{
    return ShownTab() == Tab::Scatter;
}

void ScatterWindow::ShowDrawn(ScatterCurves::ScatterDrawn& drawn, Tab tab, unsigned stale)
{
    // Comes before the test for a plot, so it also happens for a drawing that was stopped.
    SayCounts();
    // A stopped drawing changes nothing further: the earlier picture and read-outs stay until the
    // next one.
    if (!drawn.Plot) return;
    Graphs::SetStaticText(*AlphaText, drawn.Alpha);
    // Only a density curve sets a bandwidth. After other drawings the old text remains, hidden by
    // ShowTabControls.
    if (drawn.Bandwidth) BandwidthText->setText(*drawn.Bandwidth);
    // Unset when there were no pairs, and the fit popups then keep the state they had.
    if (drawn.ZeroXVariability) {
        ZeroXVariability = *drawn.ZeroXVariability;
        const QString xLabel = Numerics::TransformLabel(PopupText(XVariableMenu), XTransformMenu->currentText());
        const QString flat =
            ZeroXVariability ? QStringLiteral("Needs x values that differ: every value of %1 is the same").arg(xLabel)
                             : QString();
        // Both popups get the same reason, which is empty when the x values differ.
        for (QComboBox* fit : {Curve, IntervalsMenu}) WhyGreyed::Set(*fit, flat);
    }
    if (drawn.Bootstrap) BootstrapCurves = std::move(*drawn.Bootstrap);
    if (drawn.Message) MsgText->setText(*drawn.Message);
    // Kept for reuse only if nothing was marked stale while the step ran. Otherwise the grid
    // belongs to earlier variables or transforms and would be drawn for the new ones.
    if (drawn.Density.UBound1() >= 1 && stale == densityStaled_) {
        kTransformDensity = std::move(drawn.Density);
        if (drawn.ColourDensity.UBound1() >= 1) kTransformColourDensity = std::move(drawn.ColourDensity);
        UpdateDensity = false;
    }

    // The drawing moves into the window's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    // The step leaves its plot without a data set, and it has no canvas of this window. Both are
    // set before the move so that they arrive in the window's plot with the picture.
    drawn.Plot->TargetCanvas = ScatterCanvas;
    *Plot = std::move(*drawn.Plot);
    (tab == Tab::Scatter ? static_cast<Canvas*>(ScatterCanvas) : DensityCanvas)->ShowPicture(Plot->Buffer);
}

// Draws the joint region at once, on the calling thread, taking over the shared plot. The next
// DrawScatterPlot that completes replaces it.
void ScatterWindow::DrawJointCI()
{
    if (!DataSet || !plotMade_) return;
    PlotClass& plot = *Plot;
    plot.Clear();
    // Leaves 45 units below the plotting area: a height of 244 puts the bottom at 199.
    plot.Bottom = plot.Vectors.Height - 45;
    // The region is worked out from the untransformed values, whatever the transform popups say,
    // and the vertical axis accordingly carries the plain variable name.
    Extraction::Pairs pairs = ScatterCurves::ChosenPairs(DataSet->Model(), Choice(), false);
    const ScatterCurves::PairCounts counts = ScatterCurves::KeepCountedPairs(DataSet->Model(), pairs);
    const auto region = ScatterCurves::JointConfidenceRegion(pairs.X, pairs.Y, counts);
    // Without a region the plot stays cleared, with no axes.
    if (!region) return;
    // The limits must be in place before the axes and the vertices, which are given in data units.
    plot.Xmin = region->Xmin;
    plot.Xmax = region->Xmax;
    plot.Ymin = region->Ymin;
    plot.Ymax = region->Ymax;
    plot.VerticalAxis(PopupText(XVariableMenu));
    plot.HorizontalAxis(QStringLiteral("Constant"));
    // A region that is only a point has no outline to fill or trace, so the point itself is drawn.
    if (region->PointOnly) {
        plot.DrawPoint(region->A, region->B, 0);
        return;
    }
    // The pale fill goes first and the black outline over it. In the other order the fill would
    // cover part of the outline.
    plot.SetColour(Colour{240, 240, 240});
    plot.FillCurveTransform(region->Vertices);
    plot.SetColour(Colours::Black);
    plot.DrawCurveTransform(region->Vertices);
}
