/*
 * Turns the window's popups, drags and tab changes into drawings of the two samples, and puts the
 * finished picture on the canvas of the tab shown. Nearly every path ends in DrawPlot, which
 * gathers the current settings and a part of the model into a self-contained step and hands it to
 * BesideWork; ShowDrawn then moves the result into the one Plot that all five tabs share. Bin
 * count and bandwidth live in the window: drags and restored choices write them, DrawPlot reads
 * them, and ShowDrawn writes back the bin count. The group must be settled before the level popups
 * are filled or read, since the levels belong to it.
 */
#include "plots/qq/QQWindow.h"

#include "data/DataSource.h"
#include "numerics/Arrays.h"
#include "numerics/StringRoutines.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/common/ChoiceNames.h"
#include "plots/common/ChosenVariable.h"
#include "plots/common/ContextualColourMenu.h"
#include "plots/common/GraphMenus.h"
#include "plots/common/KernelMenu.h"
#include "plots/qq/TwoSampleStep.h"
#include "plots/univariate/LevelsTogether.h"
#include "platform/Platform.h"
#include "plot/Colours.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <iterator>
#include <optional>

using Arrays::At;

namespace {

// The tabs, in the panel's order.
enum Page { QQPage, HistogramPage, DensityPage, RankPage, GlimmetPage };
// The tab captions, indexed like Page. ShowPageControls and ShownCanvas compare the panel's index
// with Page, and DrawPlot casts it to TwoSample::Tab, so all three orders must change together.
constexpr const char* kPages[] = {"Q-Q", "Histogram", "Density", "Rank", "Glimmet"};
// The names under which Choices stores the tab and TakeChoices finds it again; renaming one makes
// choices stored under the old name unrecognisable.
constexpr WindowChoices::Named<Page> kQQPageNames[] = {
    {QQPage, "qq"}, {HistogramPage, "histogram"}, {DensityPage, "density"}, {RankPage, "rank"}, {GlimmetPage, "glimmet"}};

// The Smirnov Test Level popup's items and the level each stands for.
struct SmirnovItem {
    // Empty for "None": DrawPlot then passes the step no level at all, rather than a level of
    // zero.
    std::optional<double> Alpha;
    const char* Caption;
};
// The order is that of the popup: DrawPlot uses the popup's index directly as an index here. The
// places in kSmirnovNames below must follow any reordering, or a stored "0.05" would select
// another level.
constexpr SmirnovItem kSmirnovLevels[] = {{std::nullopt, "None"}, {0.10, "0.10"}, {0.05, "0.05"}, {0.01, "0.01"}};
// The Smirnov popup's items by their places.
constexpr WindowChoices::Named<int> kSmirnovNames[] = {{0, "none"}, {1, "0.10"}, {2, "0.05"}, {3, "0.01"}};
constexpr WindowChoices::Named<TwoSample::Symbol> kSymbolNames[] = {{TwoSample::Symbol::Circle, "circle"},
                                                                    {TwoSample::Symbol::Square, "square"}};

} // namespace

// Makes the controls, places them, and only then connects the signals, so that nothing done while
// building the window starts a drawing. QTabWidget, for one, signals a change of page when its
// first tab is added.
QQWindow::QQWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Two-Sample Plots"), QSize(400, 500), QSize(400, 500), Activation::Follows)
{
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    VariableMenu = MakePopup();
    StaticText5 = MakeLabel(QStringLiteral("Group:"));
    GroupMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("X:"));
    XMenu = MakePopup();
    StaticText3 = MakeLabel(QStringLiteral("Y:"));
    YMenu = MakePopup();
    PlotPanel = new QTabWidget(this);
    // The pages are empty widgets that serve only as tabs; the controls lie over the panel as
    // children of the window.
    for (const char* tab : kPages) AddPage(PlotPanel, new QWidget, QString::fromLatin1(tab));
    PlotPanel->setToolTip(QStringLiteral("Drag up/down to change number of bins"));
    // The tabs' controls are the window's own, placed over the panel by window coordinates;
    // the panel's selection shows or hides them.
    Matrix = new PlotCanvas(this);
    Matrix->setToolTip(QStringLiteral("Number keys to change point size"));
    HistogramCanvas = new Canvas(this);
    HistogramCanvas->setToolTip(QStringLiteral("Drag up/down to change bins"));
    BinsText = MakeReadout(QStringLiteral("0"));
    DensityCanvas = new Canvas(this);
    DensityCanvas->setToolTip(QStringLiteral("Drag up/down to change bandwidth"));
    BandwidthText = MakeReadout(QStringLiteral("0"));
    KernelText = MakeLabel(QStringLiteral("Kernel:"));
    KernelMenu = MakePopup(GraphMenus::KernelMenuItems(), GraphMenus::kGaussianKernelItem);
    MsgText = MakeReadout();
    QFont italic = MsgText->font();
    italic.setItalic(true);
    MsgText->setFont(italic);
    RankCanvas = new Canvas(this);
    StaticText4 = MakeLabel(QStringLiteral("Smirnov Test Level:"));
    QStringList levels;
    for (const SmirnovItem& item : kSmirnovLevels) levels.append(QString::fromLatin1(item.Caption));
    // Index 2 of kSmirnovLevels, so the window opens at the 0.05 level.
    SmirnovMenu = MakePopup(levels, 2);
    SmirnovMenu->setToolTip(QStringLiteral("Line outside of Smirnov range suggests evidence of a difference"));
    GlimmetCanvas = new Canvas(this);
    GlimmetCanvas->setToolTip(QStringLiteral("Resize window to regenerate this random plot"));
    MultiplierText = MakeReadout(QStringLiteral("Label:"));
    StaticText8 = MakeLabel(QStringLiteral("Shape:"));
    // The items stand in the order of TwoSample::Symbol and of kSymbolNames.
    ShapeMenu = MakePopup({QStringLiteral("Circle"), QStringLiteral("Square")});
    for (Canvas* canvas : {static_cast<Canvas*>(Matrix), HistogramCanvas, DensityCanvas, RankCanvas, GlimmetCanvas}) {
        canvas->setFocusPolicy(Qt::NoFocus);
        // Tells Qt that the canvas paints all of its pixels itself, so Qt does not erase the
        // background before each paint.
        canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Rectangles are for the initial 400 by 500 window. The panel spans 12 to 388 across and 69 to
    // 484 down; the canvases end at 106 + 340 = 446, which leaves the strip from there to the
    // panel's foot for each tab's readouts and popups.
    const int all = Left | Top | Right | Bottom;
    Place(StaticText1, {7, 7, 61, 20}, Left | Top);
    Place(VariableMenu, {75, 7, 108, 20}, Left | Top);
    Place(StaticText5, {7, 37, 61, 20}, Left | Top);
    Place(GroupMenu, {75, 37, 108, 20}, Left | Top);
    Place(StaticText2, {227, 7, 47, 20}, Top | Right);
    Place(XMenu, {280, 7, 108, 20}, Top | Right);
    Place(StaticText3, {227, 37, 47, 20}, Top | Right);
    Place(YMenu, {280, 37, 108, 20}, Top | Right);
    Place(PlotPanel, {12, 69, 376, 415}, all);
    // One shared rectangle for all five canvases: DrawPlot takes the picture's size from Matrix
    // whichever tab is shown, so a canvas placed differently would get a picture of the wrong
    // size.
    for (Canvas* canvas : {static_cast<Canvas*>(Matrix), HistogramCanvas, DensityCanvas, RankCanvas, GlimmetCanvas})
        Place(canvas, {30, 106, 340, 340}, all);
    Place(BinsText, {30, 456, 136, 20}, Left | Bottom);
    Place(BandwidthText, {30, 456, 143, 20}, Left | Bottom);
    Place(KernelText, {195, 456, 55, 20}, Right | Bottom);
    Place(KernelMenu, {262, 456, 108, 20}, Right | Bottom);
    Place(MsgText, {54, 451, 150, 29}, Left | Bottom);
    Place(StaticText4, {118, 456, 131, 20}, Right | Bottom);
    Place(SmirnovMenu, {262, 456, 108, 20}, Right | Bottom);
    Place(MultiplierText, {30, 456, 144, 20}, Left | Bottom);
    Place(StaticText8, {150, 456, 100, 20}, Right | Bottom);
    Place(ShapeMenu, {262, 456, 108, 20}, Right | Bottom);
    ShowPageControls();

    // Without a plot the constructor stops here: drawing_ stays null and no signal is connected,
    // so the controls start no drawing.
    if (!AdoptPlot(Matrix, "Insufficient memory for quantile-quantile plot.")) return;
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);
    new ContextualColourMenu(this, {HistogramCanvas, DensityCanvas, GlimmetCanvas});
    connect(HistogramCanvas, &Canvas::MouseDown, this, &QQWindow::HistogramCanvas_MouseDown);
    connect(HistogramCanvas, &Canvas::MouseDrag, this, &QQWindow::HistogramCanvas_MouseDrag);
    connect(HistogramCanvas, &Canvas::MouseUp, this, &QQWindow::HistogramCanvas_MouseUp);
    connect(DensityCanvas, &Canvas::MouseDown, this, &QQWindow::DensityCanvas_MouseDown);
    connect(DensityCanvas, &Canvas::MouseDrag, this, &QQWindow::DensityCanvas_MouseDrag);
    connect(DensityCanvas, &Canvas::MouseUp, this, &QQWindow::DensityCanvas_MouseUp);
    connect(GlimmetCanvas, &Canvas::MouseUp, this, &QQWindow::GlimmetCanvas_MouseUp);
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &QQWindow::PlotPanel_Change);
    // The group has a handler of its own because its levels must be listed anew before the drawing
    // reads them; the other popups can redraw directly.
    QObject::connect(GroupMenu, &QComboBox::currentIndexChanged, this, &QQWindow::GroupMenu_Change);
    for (QComboBox* menu : {VariableMenu, XMenu, YMenu, SmirnovMenu, KernelMenu, ShapeMenu})
        QObject::connect(menu, &QComboBox::currentIndexChanged, this, &QQWindow::DrawPlot);
}

QQWindow::~QQWindow() = default;

void QQWindow::FillPopups()
{
    BinSlider = -1;
    Bandwidth = 10;
    DataSet->AddContinuousMenu(VariableMenu);
    const QSignalBlocker quiet(GroupMenu); // the levels follow at once
    DataSet->AddNonIndexMenu(GroupMenu);
    ShowValues();
}

void QQWindow::ShowValues()
{
    const int g = ChosenCategorical(DataSet->Model(), GroupMenu);
    const int levels = LevelPopup::Levels(DataSet->Model(), g);
    LevelPopup::Fill(XMenu, DataSet->Model(), g, levels, 0);
    LevelPopup::Fill(YMenu, DataSet->Model(), g, levels, 1);
}

void QQWindow::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    const int g = ChosenCategorical(DataSet->Model(), GroupMenu);
    const int levels = LevelPopup::Levels(DataSet->Model(), g);
    LevelPopup::Refill(XMenu, DataSet->Model(), g, levels, 0);
    LevelPopup::Refill(YMenu, DataSet->Model(), g, levels, 1);
    DrawPlot();
}

// The order matters: CurrentChoice interprets the level popups by the new group's levels, so they
// have to be filled before DrawPlot reads them.
void QQWindow::GroupMenu_Change()
{
    ShowValues();
    DrawPlot();
}

TwoSample::Choice QQWindow::CurrentChoice() const
{
    TwoSample::Choice choice;
    choice.Variable = ChosenContinuous(DataSet->Model(), VariableMenu);
    choice.Group = ChosenCategorical(DataSet->Model(), GroupMenu);
    const int levels = LevelPopup::Levels(DataSet->Model(), choice.Group);
    choice.XLevel = LevelPopup::Chosen(XMenu, DataSet->Model(), choice.Group, levels);
    choice.YLevel = LevelPopup::Chosen(YMenu, DataSet->Model(), choice.Group, levels);
    choice.VariableName = PopupText(VariableMenu);
    choice.XName = PopupText(XMenu);
    choice.YName = PopupText(YMenu);
    return choice;
}

void QQWindow::DrawPlot()
{
    if (!AllowPlot || !DataSet) return;
    TwoSample::Drawing drawing;
    // QTabWidget reports -1 when it has no current page; the clamp turns that into the Q-Q tab, as
    // the default case of ShownCanvas does.
    drawing.Page = static_cast<TwoSample::Tab>(std::clamp(PlotPanel->currentIndex(), 0, static_cast<int>(GlimmetPage)));
    drawing.Samples = CurrentChoice();
    // Every canvas has the place and size of the Q-Q canvas, for which the plot is made.
    drawing.Size = Matrix->size();
    drawing.PixelRatio = Matrix->devicePixelRatioF();
    drawing.PointSize = Plot->PointSize;
    drawing.Hue = Graphs::HueOffset;
    const int level = SmirnovMenu->currentIndex();
    // A popup with nothing selected has index -1, which must not index the table; Alpha then keeps
    // its initial value.
    if (level >= 0 && level < static_cast<int>(std::size(kSmirnovLevels))) drawing.Alpha = kSmirnovLevels[level].Alpha;
    drawing.BinSlider = BinSlider;
    drawing.BinsChosen = binsChosen_;
    drawing.Kernel = KernelMenu->currentText();
    drawing.Divisor = Bandwidth;
    drawing.Shape = ItemOf(ShapeMenu, TwoSample::Symbol::Circle);
    // Only the Glimmet draws at random: no other page takes a number from the program's generator.
    if (drawing.Page == TwoSample::Tab::Glimmet)
        drawing.Seed = Platform::RndSeed();

    // The step reads a part of the model and the choices as they are now, so nothing done
    // meanwhile reaches what it reads. A full Glimmet search is long on few rows too.
    const DataModel& model = DataSet->Model();
    // A separate model holding what the step needs, made here so that the step can own it while
    // the window's data go on being edited.
    DataModel part = TwoSample::TwoSamplePart(model, drawing.Samples);
    // Remembered so that the completion below can tell whether the data were edited while the step
    // ran.
    const std::uint64_t revision = DataSet->Revision();
    // Two separate reasons to draw beside the window: many rows, or a step that is long whatever
    // its rows. On the Glimmet tab a work figure of 2500 is far below BesideRows, but StepWork
    // raises it to at least LongStepWork, so the drawing still goes beside.
    const bool beside = model.Observations() >= BesideRows || StepWork() >= LongStepWork;
    // Said before the choice moves into the step: an argument's order of evaluation is the
    // compiler's.
    const QString what = QStringLiteral("Drawing the two-sample plots of %1...").arg(drawing.Samples.VariableName);
    // The first function owns its model part and settings by move and uses nothing of the window,
    // which keeps it independent of later edits. The second one alone touches the window's
    // controls and plot.
    drawing_->Start<TwoSample::Drawn>(
        what,
        [part = std::move(part), drawing = std::move(drawing)](BesideWork::Run& run) {
            return TwoSample::DrawTwoSample(part, drawing, run.StopFlag());
        },
        [this, revision](TwoSample::Drawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) DrawPlot();
            else ShowDrawn(drawn);
        },
        beside);
}

void QQWindow::ShowDrawn(TwoSample::Drawn& drawn)
{
    // A result without a plot changes nothing: the picture, readouts and bin count stay as they
    // were.
    if (!drawn.Plot) return;
    // The bin count the step used becomes the window's own, so the next drag starts from what is
    // on the screen and Choices begins to include it.
    if (drawn.Bins) {
        BinSlider = drawn.BinSlider;
        binsChosen_ = true;
        BinsText->setText(QStringLiteral("Bins = %1").arg(*drawn.Bins));
    }
    if (drawn.Density) {
        // The message has no place on the tab: its text is kept, hidden.
        MsgText->setText(drawn.Density->Message);
        BandwidthText->setText(QStringLiteral("Bandwidth = ") +
                               QString::fromStdString(StringRoutines::SigFigs(drawn.Density->Bandwidth, 3)));
    }
    // The readout is the multiplier divided by 0.9, then the number of packings: a multiplier of
    // 1.8 after 12 packings reads "2 / 12".
    if (drawn.Glimmet)
        MultiplierText->setText(QString::number(drawn.Glimmet->Multiplier / 0.9) + QStringLiteral(" / ") +
                                QString::number(drawn.Glimmet->Packings));
    // The drawing moves into the window's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    // Set on the drawn plot before the move, because the assignment replaces the contents of the
    // window's plot; it must arrive there already tied to this window's data and canvas.
    drawn.Plot->TargetCanvas = Matrix;
    *Plot = std::move(*drawn.Plot);
    // The target is Matrix for every tab, so the picture has to be handed explicitly to the canvas
    // that is visible now.
    ShownCanvas()->ShowPicture(Plot->Buffer);
}

Canvas* QQWindow::ShownCanvas() const
{
    switch (PlotPanel->currentIndex()) {
    case HistogramPage: return HistogramCanvas;
    case DensityPage: return DensityCanvas;
    case RankPage: return RankCanvas;
    case GlimmetPage: return GlimmetCanvas;
    default: return Matrix;
    }
}

// Measured from the press, not from the last drag event, so rounding and skipped events do not add
// up. From 12 bins, 30 pixels up gives 12 + 3 = 15; 150 pixels down gives -3, held at 1. Values
// between whole numbers are kept: 5 pixels move it by 0.5.
double QQWindow::DraggedBins(int y) const { return std::clamp(OldBinSlider - (y - SY) / 10.0, 1.0, 30.0); }

void QQWindow::HistogramCanvas_MouseDown(int x, int y) { OldBinSlider = Pressed(x, y, BinSlider); }

void QQWindow::HistogramCanvas_MouseDrag(int x, int y) { DragTo(x, y, BinSlider, DraggedBins(y)); }

// The release stores the value at its own height without drawing; the drag events have done the
// drawing.
void QQWindow::HistogramCanvas_MouseUp(int, int y) { BinSlider = DraggedBins(y); }

// The same scheme as DraggedBins at five pixels a unit: from 10, 50 pixels up gives 20, and 50
// pixels down gives 0, held at 4. TakeChoices accepts the same range, so the two must change
// together.
double QQWindow::DraggedBandwidth(int y) const { return std::clamp(OldBandwidth - (y - SY) / 5.0, 4.0, 150.0); }

void QQWindow::DensityCanvas_MouseDown(int x, int y) { OldBandwidth = Pressed(x, y, Bandwidth); }

void QQWindow::DensityCanvas_MouseDrag(int x, int y) { DragTo(x, y, Bandwidth, DraggedBandwidth(y)); }

void QQWindow::DensityCanvas_MouseUp(int, int y) { Bandwidth = DraggedBandwidth(y); }

// Both draggable canvases share SX and SY; each keeps its own starting value, returned here for
// the caller to store.
double QQWindow::Pressed(int x, int y, double value)
{
    SX = x;
    SY = y;
    return value;
}

// The field is a reference to BinSlider or Bandwidth itself and is set before DrawPlot, which
// reads those members rather than taking an argument.
void QQWindow::DragTo(int x, int y, double& field, double value)
{
    if (x == SX && y == SY) return; // back on the press point: no redraw
    field = value;
    drawing_->LetRunningFinish();
    DrawPlot();
}

void QQWindow::GlimmetCanvas_MouseUp(int x, int y)
{
    // The centres searched are those recorded while the symbols were drawn; they reach Plot
    // through the move in ShowDrawn. With no target for a selection the click does nothing.
    if (RowSelectionTarget* rows = RowSelection()) Plot->SelectObservations(*rows, x, y, 6);
}

void QQWindow::ShowPageControls()
{
    // The tabs' controls overlap in the same strip and rectangle, so every control must be
    // switched by the page here; a new one left out would show through on the other tabs.
    const int page = PlotPanel->currentIndex();
    Matrix->setVisible(page == QQPage);
    for (QWidget* control : std::initializer_list<QWidget*>{HistogramCanvas, BinsText})
        control->setVisible(page == HistogramPage);
    for (QWidget* control : std::initializer_list<QWidget*>{DensityCanvas, BandwidthText, KernelText, KernelMenu})
        control->setVisible(page == DensityPage);
    for (QWidget* control : std::initializer_list<QWidget*>{RankCanvas, StaticText4, SmirnovMenu})
        control->setVisible(page == RankPage);
    for (QWidget* control : std::initializer_list<QWidget*>{GlimmetCanvas, StaticText8, ShapeMenu})
        control->setVisible(page == GlimmetPage);
    MsgText->hide();
    // Hidden on every tab, the Glimmet's included, though ShowDrawn keeps its text up to date.
    MultiplierText->hide();
}

double QQWindow::StepWork() const
{
    const double rows = ChildWindow::StepWork();
    // A sample of fewer than MostSymbols keeps the ordinary figure: 500 stays 500. From 2000 on,
    // the figure is raised to at least LongStepWork, which makes DrawPlot choose to work beside
    // the window.
    if (PlotPanel->currentIndex() != GlimmetPage || rows < TwoSample::MostSymbols) return rows;
    return std::max(rows, LongStepWork);
}

bool QQWindow::DrawsRowsOnce() const { return PlotPanel->currentIndex() == GlimmetPage; }

void QQWindow::PlotPanel_Change()
{
    // The panel's index has already changed when this runs, so the controls, StepWork,
    // DrawsRowsOnce and the drawing all go by the new tab.
    ShowPageControls();
    SayCounts();
    DrawPlot();
}

void QQWindow::_EditSwapAxes_Action()
{
    // Each change of a selection redraws, as the user's own would.
    const int x = XMenu->currentIndex();
    // X's old index is kept above because this line overwrites it. With X on 0 and Y on 1, both
    // popups stand on 1 until the next line puts Y on 0, so the drawing wanted is the one started
    // by the second change.
    XMenu->setCurrentIndex(YMenu->currentIndex());
    YMenu->setCurrentIndex(x);
}

void QQWindow::keyPressEvent(QKeyEvent* event)
{
    Matrix->Event_KeyDown(event->text()); // point-size keys, for every tab
    // The event goes on to the base class even when it was a point-size key, so the window's
    // general keys keep working.
    ChildWindow::keyPressEvent(event);
}

void QQWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}

bool QQWindow::OwnMenuAction(Command command)
{
    return GraphMenus::Action(command, *Plot, [this] { _EditSwapAxes_Action(); });
}

void QQWindow::EnableOwnMenuItems(Enabler& enable) { GraphMenus::Enable(enable); }

// ---- Choices ----

QJsonObject QQWindow::Choices() const
{
    using namespace WindowChoices;
    // Each key here is read back under the same name in TakeChoices; a setting added to one needs
    // its counterpart in the other.
    QJsonObject choices{{QStringLiteral("variable"), Variable(VariableMenu)},
                        {QStringLiteral("group"), Variable(GroupMenu)},
                        {QStringLiteral("x"), Level(XMenu)},
                        {QStringLiteral("y"), Level(YMenu)},
                        {QStringLiteral("page"), PageName(PlotPanel, kQQPageNames)},
                        {QStringLiteral("kernel"), ItemName(KernelMenu, GraphMenus::kKernelNames)},
                        {QStringLiteral("smirnov"), ItemName(SmirnovMenu, kSmirnovNames)},
                        {QStringLiteral("shape"), ItemName(ShapeMenu, kSymbolNames)},
                        {QStringLiteral("bandwidth"), Bandwidth}};
    // The plot can be absent when its memory could not be had, and then there is no point size to
    // store.
    if (Plot) choices.insert(QStringLiteral("pointSize"), Plot->PointSize);
    // The bin count once a histogram has chosen one (by default or by a drag).
    if (binsChosen_) choices.insert(QStringLiteral("bins"), BinSlider);
    return choices;
}

QStringList QQWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    // The variable and the group come first, because the level popups can be matched against
    // stored labels only once they list that group's levels.
    take.Variable("variable", VariableMenu);
    take.Variable("group", GroupMenu);
    // The level popups list the levels of the group taken.
    ShowValues();
    take.Level("x", XMenu);
    take.Level("y", YMenu);
    take.Page("page", PlotPanel, kQQPageNames);
    take.Item("kernel", KernelMenu, GraphMenus::kKernelNames);
    take.Item("smirnov", SmirnovMenu, kSmirnovNames);
    take.Item("shape", ShapeMenu, kSymbolNames);
    take.Number("bandwidth", Bandwidth, 4, 150);
    if (Plot) take.Whole("pointSize", Plot->PointSize, 0, 12);
    // Bins missing from the choices leave both the count and binsChosen_ untouched, so a histogram
    // not yet drawn can still choose its default. The range is that of DraggedBins.
    if (const std::optional<double> bins = WindowChoices::NumberIn(take["bins"], 1, 30)) {
        BinSlider = *bins;
        binsChosen_ = true;
    }
    // Brings the visible controls into line with the tab just taken; no drawing is asked for
    // directly here.
    ShowPageControls();
    return take.Unmet();
}
