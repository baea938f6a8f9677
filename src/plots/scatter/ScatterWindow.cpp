#include "plots/scatter/ScatterWindow.h"

#include "data/DataSource.h"
#include "model/Extraction.h"
#include "model/LevelPairs.h"
#include "model/Transforms.h"
#include "platform/Platform.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/ReportCopy.h"
#include "plots/scatter/LeastSquaresCurves.h"
#include "windowkit/Popups.h"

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
constexpr int kCurveCount = static_cast<int>(std::size(kCurves));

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
    Place(DensityCanvas, {20, 103, 420, 244}, Left | Top | Right | Bottom);
    Place(MsgText, {20, 359, 241, 20}, Left | Bottom);
    Place(DensityText, {273, 359, 45, 19}, Right | Bottom);
    Place(DensityMenu, {332, 359, 108, 20}, Right | Bottom);
    ShowTabControls();

    plotMade_ = AdoptPlot(ScatterCanvas, "Insufficient memory for scatter plot.");
    if (!plotMade_) return;

    LongSteps::Connect(PlotPanel, &QTabWidget::currentChanged, this, [this] {
        ShowTabControls();
        DrawScatterPlot();
    });
    for (QComboBox* menu : {XVariableMenu, YVariableMenu, XTransformMenu, YTransformMenu})
        LongSteps::Connect(menu, &QComboBox::currentIndexChanged, this, &ScatterWindow::VariableChanged);
    LongSteps::Connect(Curve, &QComboBox::currentIndexChanged, this, &ScatterWindow::CurveChanged);
    LongSteps::Connect(IntervalsMenu, &QComboBox::currentIndexChanged, this, &ScatterWindow::DrawScatterPlot);
    LongSteps::Connect(DensityMenu, &QComboBox::currentIndexChanged, this, &ScatterWindow::DrawScatterPlot);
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
    if (XVariableMenu->count() > 0) XVariableMenu->setCurrentIndex((XVariableMenu->currentIndex() + 1) % XVariableMenu->count());
    UpdateDensity = true;
}

void ScatterWindow::RefreshPopups()
{
    AllowPlot = false;
    DataSet->UpdateContinuousMenu(XVariableMenu);
    DataSet->UpdateContinuousMenu(YVariableMenu);
    AllowPlot = true;
}

void ScatterWindow::VariableChanged()
{
    UpdateDensity = true;
    DrawScatterPlot();
}

void ScatterWindow::CurveChanged()
{
    ShowTabControls();
    DrawScatterPlot();
}

ScatterWindow::Tab ScatterWindow::ShownTab() const { return ShownPage(PlotPanel, Tab::Scatter); }

FitCurve ScatterWindow::ChosenCurve() const { return CurveAt(Curve->currentIndex()); }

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
    IntervalsMenu->setVisible(scatter && ScatterCurves::LSModelOf(curve).has_value());
    IntervalsText->setVisible(IntervalsMenu->isVisibleTo(this));
    BandwidthText->setVisible(scatter && curve == FitCurve::Density);
    for (QWidget* control : {static_cast<QWidget*>(DensityCanvas), static_cast<QWidget*>(MsgText),
                             static_cast<QWidget*>(DensityText), static_cast<QWidget*>(DensityMenu)})
        control->setVisible(!scatter);
}

// ---- Mouse ----

bool ScatterWindow::MouseDown(int x, int y, bool contextual)
{
    pressFollowed_ = !contextual;
    if (contextual) {
        if (QMenu* colours = AppServices::Current().EditColour()) colours->popup(QCursor::pos());
        return false;
    }
    SX = x;
    SY = y;
    OldXSlider = XSlider;
    OldYSlider = YSlider;
    return true;
}

void ScatterWindow::SetSliders(int x, int y, double divisor)
{
    XSlider = std::clamp(OldXSlider + (x - SX) / divisor, 0.0, 1.0);
    YSlider = std::clamp(OldYSlider + (y - SY) / divisor, 0.0, 1.0);
}

bool ScatterWindow::Drag(int x, int y, double divisor)
{
    if (!pressFollowed_) return false;
    SetSliders(x, y, divisor);
    return true;
}

void ScatterWindow::ScatterMouseDrag(int x, int y)
{
    if (Drag(x, y, 100)) DrawScatterPlot();
}

void ScatterWindow::DensityMouseDrag(int x, int y)
{
    if (Drag(x, y, 150)) DrawDensityPlot();
}

void ScatterWindow::ScatterMouseUp(int x, int y)
{
    if (pressFollowed_ && x == SX && y == SY) {
        pressFollowed_ = false;
        XSlider = OldXSlider;
        YSlider = OldYSlider;
        if (RowSelectionTarget* rows = RowSelection(); Plot && rows) Plot->SelectObservations(*rows, x, y, 4);
        return;
    }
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
        PlotPanel->setCurrentIndex((tab + (code == Qt::Key_Right ? 1 : tabs - 1)) % tabs);
    }
    return false;
}

void ScatterWindow::keyPressEvent(QKeyEvent* event)
{
    // The scatter canvas applies its own keys when it has the focus; the window sees them
    // only as they pass on.
    const bool command = event->modifiers() & Qt::ControlModifier;
    if (!(ShownTab() == Tab::Scatter && ScatterCanvas->hasFocus())) Event_KeyDown(event->text(), event->key(), command);
    ChildWindow::keyPressEvent(event);
}

void ScatterWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    if (plotMade_) RedrawResized([this] { DrawScatterPlot(); });
}

// ---- Menu ----

bool ScatterWindow::OwnMenuAction(Command command)
{
    if (command == Command::FileSave) {
        if (Plot) Graphs::SavePicture(*Plot);
        return true;
    }
    if (command == Command::EditSwapAxes) {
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

namespace {

// The transform a popup names for the extraction, which takes no name for "None"; none at all
// for the untransformed values.
QString TransformName(const QComboBox* menu, bool transformed)
{
    return transformed && menu->currentIndex() > 0 ? menu->currentText() : QString();
}

} // namespace

Extraction::Pairs ScatterWindow::ExtractPairs(bool transformed, int group, int level) const
{
    return Extraction::NumericalBi(DataSet->Model(), PopupPosition(XVariableMenu), PopupPosition(YVariableMenu), group, level,
                                   TransformName(XTransformMenu, transformed), TransformName(YTransformMenu, transformed));
}

std::vector<Extraction::Pairs> ScatterWindow::ExtractLevelPairs(int group, int most) const
{
    return Extraction::NumericalBiByLevel(DataSet->Model(), PopupPosition(XVariableMenu), PopupPosition(YVariableMenu), group,
                                          TransformName(XTransformMenu, true), TransformName(YTransformMenu, true), most);
}

QString ScatterWindow::AxisTitle(const QComboBox* variable, const QComboBox* transform) const
{
    return Numerics::TransformLabel(PopupText(variable), transform->currentText());
}

void ScatterWindow::SetAlphaText(const QString& text) { Graphs::SetStaticText(*AlphaText, text); }
