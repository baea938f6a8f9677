/*
 * Runs the window that shows the multivariate plots, turning ticks, popups and presses into
 * drawings. Ticking edits Order, GetRanges derives the plotted variables from it, and DrawPlot
 * packs the choices and a part of the model into a step whose result ShowDrawn puts on the canvas
 * in front. The window is itself the StarFields that these share, so GetRanges has to run after a
 * change of Order or of the data and before DrawPlot. Choices and TakeChoices write the settings
 * to JSON and read them back.
 */
#include "plots/star/StarWindow.h"

#include "document/ColumnMove.h"
#include "data/DataSource.h"
#include "numerics/Arrays.h"
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/Refusal.h"
#include "platform/Platform.h"
#include "plots/common/ContextualColourMenu.h"
#include "plots/star/ChernoffControlWindow.h"
#include "plots/star/MatrixPlot.h"
#include "plots/star/RadialPlot.h"
#include "plots/star/StarRanges.h"
#include "plots/star/StarStep.h"
#include "plots/star/VariableCheckList.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

using Arrays::At;

namespace {

// The values are tab indices and must keep the order of kTabs and of Multivariate::StarPage,
// because Choice casts the index of the tab in front straight to a StarPage.
enum Tab { MatrixTab, ScatterTab, StarTab, ChiTab, CurveTab };

using Curve = Multivariate::CurveKind;
// The Star page's popup offers the first two glyph shapes, Star and Profile, of three.
constexpr int kGlyphShapes = 3;
constexpr int kCorrelations = 3;

const QStringList kTabs = {QStringLiteral("Matrix"), QStringLiteral("Scatter"), QStringLiteral("Star"),
                           QStringLiteral("Chi"), QStringLiteral("Curve")};

// The names the choices are kept by.
constexpr WindowChoices::Named<Tab> kStarTabNames[] = {
    {MatrixTab, "matrix"}, {ScatterTab, "scatter"}, {StarTab, "star"}, {ChiTab, "chi"}, {CurveTab, "curve"}};
constexpr WindowChoices::Named<Multivariate::GlyphShape> kGlyphNames[] = {{Multivariate::GlyphShape::Star, "star"},
                                                                          {Multivariate::GlyphShape::Profile, "profile"}};
constexpr WindowChoices::Named<Curve> kStarCurveNames[] = {{Curve::Parallel, "parallel"}, {Curve::Andrews, "andrews"}};
constexpr WindowChoices::Named<Multivariate::CorrelationKind> kCorrelationNames[] = {
    {Multivariate::CorrelationKind::None, "none"},
    {Multivariate::CorrelationKind::Pearson, "pearson"},
    {Multivariate::CorrelationKind::Spearman, "spearman"}};

// Manhattan distance in pixels within which a press hits a drawn point.
constexpr int kHitTolerance = 4;
// Has to match the number of features that Multivariate::GetRanges fills in ChernoffMap, since the
// window's GetRanges indexes the map up to it.
constexpr int kFeatures = 20;

} // namespace

StarWindow::StarWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Multivariate Plots"), QSize(550, 510), QSize(480, 410), Activation::Follows)
{
    PlotPanel = new QTabWidget(this);
    for (const QString& caption : kTabs) AddPage(PlotPanel, new QWidget, caption);
    PlotPanel->setCurrentIndex(MatrixTab);
    VectorCanvas = new Canvas(this);
    VectorCanvas->setToolTip(QStringLiteral("Drag left/right to rotate plot\nDrag up/down to zoom points\n"
                                            "Number keys to change point size"));
    StarCanvas = new PlotCanvas(this);
    ScatterCanvas = new Canvas(this);
    MatrixCanvas = new Canvas(this);
    MatrixCanvas->setToolTip(QStringLiteral("Number keys to change point size"));
    StaticText1 = MakeLabel(QStringLiteral("Shape:"));
    ShapeMenu = MakePopup({QStringLiteral("Star"), QStringLiteral("Profile")});
    CurveCanvas = new Canvas(this);
    StaticText4 = MakeLabel(QStringLiteral("Curve:"));
    CurveMenu = MakePopup({QStringLiteral("Parallel"), QStringLiteral("Andrews")});
    StaticText6 = MakeLabel(QStringLiteral("Correlation:"));
    CorrelationMenu = MakePopup({QStringLiteral("None"), QStringLiteral("Pearson"), QStringLiteral("Spearman")});
    CorrelationMenu->setToolTip(QStringLiteral("Shade plots by correlation\nDark for high, light for low"));
    ChiSquareCanvas = new Canvas(this);
    ChiSquareCanvas->setToolTip(QStringLiteral("Number keys to change point size"));
    FastBox = new QCheckBox(QStringLiteral("Faster"), this);
    FastBox->setToolTip(QStringLiteral("Remove point blending to make plot faster for large data sets"));
    PlotlessBox = new QCheckBox(QStringLiteral("Correlations"), this);
    PlotlessBox->setToolTip(QStringLiteral("Replace plots by correlation values"));
    SelectBox = new VariableCheckList(this);
    StaticText2 = new QLabel(QStringLiteral("Variables:"), this);

    const int all = Left | Top | Right | Bottom;
    Place(PlotPanel, {140, 14, 390, 476}, all);
    // StarCanvas is a PlotCanvas, so the cast gives the list one element type. The canvases refuse
    // the focus, which leaves the keyboard to the list and the window, where the point-size keys
    // are handled.
    for (Canvas* canvas : {VectorCanvas, static_cast<Canvas*>(StarCanvas), MatrixCanvas, CurveCanvas, ChiSquareCanvas}) {
        Place(canvas, {150, 50, 370, 370}, all);
        canvas->setFocusPolicy(Qt::NoFocus);
    }
    Place(ScatterCanvas, {150, 432, 120, 51}, all);
    Place(StaticText1, {339, 432, 61, 20}, Right | Bottom);
    Place(ShapeMenu, {412, 432, 108, 20}, Right | Bottom);
    Place(StaticText4, {339, 432, 61, 20}, Right | Bottom);
    Place(CurveMenu, {412, 432, 108, 20}, Right | Bottom);
    Place(StaticText6, {320, 432, 80, 20}, Right | Bottom);
    Place(CorrelationMenu, {412, 432, 108, 20}, Right | Bottom);
    Place(FastBox, {150, 432, 80, 20}, Left | Bottom);
    Place(PlotlessBox, {412, 460, 108, 20}, Right | Bottom);
    Place(SelectBox, {14, 44, 108, 446}, Left | Top | Bottom);
    Place(StaticText2, {14, 14, 61, 20}, Left | Top);

    pages_.OnPage(MatrixTab, {MatrixCanvas, StaticText6, CorrelationMenu, FastBox, PlotlessBox});
    pages_.OnPage(ScatterTab, {VectorCanvas});
    pages_.OnPage(StarTab, {StarCanvas, StaticText1, ShapeMenu});
    pages_.OnPage(ChiTab, {ChiSquareCanvas});
    pages_.OnPage(CurveTab, {CurveCanvas, StaticText4, CurveMenu});
    // Listed on no page above, so it is hidden here once.
    ScatterCanvas->hide();
    ShowPages();

    // The face feature window: made hidden, no control shows it; it redraws this window.
    ChernoffMapWindow = new ChernoffControlWindow(*this, [this] { DrawPlot(); }, this);
    ChernoffMapWindow->hide();
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);

    if (!AdoptPlot(StarCanvas, "Insufficient memory for star plot.")) return;
    Zoom = 1.0;
    Rotate = 0.0;

    new ContextualColourMenu(this, {StarCanvas, MatrixCanvas, ChiSquareCanvas, CurveCanvas, VectorCanvas});
    SelectBox->installEventFilter(this);
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &StarWindow::PlotPanel_Change);
    QObject::connect(SelectBox, &VariableCheckList::CellAction, this, &StarWindow::SelectBox_CellAction);
    QObject::connect(SelectBox, &QListWidget::itemSelectionChanged, this, &StarWindow::SelectBox_Change);
    connect(StarCanvas, &Canvas::MouseDown, this, &StarWindow::StarCanvas_MouseDown);
    connect(MatrixCanvas, &Canvas::MouseDown, this, &StarWindow::SelectUnder);
    connect(ChiSquareCanvas, &Canvas::MouseDown, this, &StarWindow::SelectUnder);
    connect(ScatterCanvas, &Canvas::MouseDown, this, &StarWindow::SelectUnder);
    connect(VectorCanvas, &Canvas::MouseDown, this, &StarWindow::VectorCanvas_MouseDown);
    connect(VectorCanvas, &Canvas::MouseDrag, this, &StarWindow::VectorCanvas_MouseDrag);
    connect(VectorCanvas, &Canvas::MouseUp, this, &StarWindow::VectorCanvas_MouseUp);
    for (QComboBox* popup : {ShapeMenu, CurveMenu})
        QObject::connect(popup, &QComboBox::currentIndexChanged, this, &StarWindow::DrawPlot);
    // Not connected straight to DrawPlot like the other popups: the choice also decides whether
    // PlotlessBox is shown.
    QObject::connect(CorrelationMenu, &QComboBox::currentIndexChanged, this, &StarWindow::CorrelationMenu_Change);
    for (QCheckBox* box : {FastBox, PlotlessBox}) QObject::connect(box, &QCheckBox::toggled, this, &StarWindow::DrawPlot);
}

StarWindow::~StarWindow() = default;

// ---- Opening, pages and the list ----

void StarWindow::FillPopups()
{
    const int variables = UBound(DataSet->Model().ContinuousVariable());
    // One setting per continuous variable, counted from 1: three variables give {0, 0.625, 0.625,
    // 0.625}. Earlier rotations are dropped. A negative upper bound is raised to 0, so that there
    // is at least one entry and entry 0 can be written.
    Rotation.assign(At(std::max(variables, 0)) + 1, 0.625);
    Rotation[0] = 0.0;
    SelectBox->clear();
    for (int i = 1; i <= variables; ++i)
        SelectBox->AddRow(DataSet->Model().ContinuousVariable()[At(i)], DataSet->Model().ColumnOfNumeric(i));
    ChernoffMapWindow->FillVariables(*DataSet);
}

void StarWindow::RefreshPopups()
{
    const DataModel& model = DataSet->Model();
    // Rows keep their columns and only the headings are renewed, so ticks and Order are untouched;
    // a row whose column is outside the table keeps its old heading.
    for (int row = 0; row < SelectBox->count(); ++row)
        if (const int column = SelectBox->Column(row); column >= 1 && column <= UBound(model.Variable()))
            SelectBox->SetHeading(row, model.Variable()[At(column)]);
    ChernoffMapWindow->FollowVariables(model);
}

void StarWindow::Refresh()
{
    GetRanges();
    DrawPlot();
}

QString StarWindow::CurrentTab() const { return PlotPanel->tabText(PlotPanel->currentIndex()); }

Multivariate::CorrelationKind StarWindow::Correlation() const
{
    return ItemOf(CorrelationMenu, Multivariate::CorrelationKind::None);
}

Canvas* StarWindow::ShownCanvas() const
{
    switch (PlotPanel->currentIndex()) {
    case MatrixTab: return MatrixCanvas;
    case ScatterTab: return VectorCanvas;
    case ChiTab: return ChiSquareCanvas;
    case CurveTab: return CurveCanvas;
    default: return StarCanvas;
    }
}

bool StarWindow::PlotlessShown() const
{
    // "Plotless" means something only while the cells are shaded by a correlation.
    return Correlation() != Multivariate::CorrelationKind::None;
}

void StarWindow::ShowPages()
{
    pages_.Want(PlotlessBox, PlotlessShown());
    pages_.Show(PlotPanel->currentIndex());
}

void StarWindow::PlotPanel_Change()
{
    ShowPages();
    DrawPlot();
}

// Keeps Order in the order of ticking, which is also the order of the plotted variables. Ticking
// columns 5, 2 and 7 gives {0, 5, 2, 7}; unticking 2 leaves {0, 5, 7}, and ticking it again puts
// it last. Erasing starts at begin() + 1 to keep the filler at entry 0.
void StarWindow::SelectBox_CellAction(int row)
{
    const int column = SelectBox->Column(row);
    if (column < 1) return;
    if (SelectBox->Ticked(row)) Order.push_back(column);
    else Order.erase(std::remove(Order.begin() + 1, Order.end(), column), Order.end());
    GetRanges();
    DrawPlot();
}

void StarWindow::SelectBox_Change()
{
    // The selected row is the emphasised variable, which only the glyphs show.
    if (PlotPanel->currentIndex() == StarTab) DrawPlot();
}

void StarWindow::CorrelationMenu_Change()
{
    ShowPages();
    DrawPlot();
}

// ---- Ranges and drawing ----

void StarWindow::GetRanges()
{
    // The points belong to the fields about to be replaced, so they go even when the run below
    // finds nothing to plot.
    ChiPoints.reset();
    if (!DataSet || !Multivariate::GetRanges(DataSet->Model(), *this)) return;
    // Reached only when the map was rebuilt: otherwise its positions may lie beyond the plotted
    // variables. Features take the variables in turn; with three plotted, feature 4 gets position
    // (4 - 1) % 3 + 1 = 1.
    for (int j = 1; j <= kFeatures; ++j)
        ChernoffMapWindow->SetFeatureVariable(j, VariableName[At(ChernoffMap[At(j)])], VariableID[At(ChernoffMap[At(j)])]);
}

// Draws the matrix at once into the window's own plot from the whole model, bypassing DrawPlot's
// step; saving and copying need the result before they go on.
void StarWindow::DrawMatrix(bool faster, QImage& picture, double pixelRatio)
{
    const Multivariate::MatrixOptions options{Correlation(), PlotlessShown() && PlotlessBox->isChecked(),
                                              faster, MatrixCanvas->size(), pixelRatio};
    Multivariate::DrawMatrixPlot(*Plot, DataSet->Model(), *this, options, picture);
}

// Gathers on the window thread what the step will read, so DataSet and Plot must be set. The
// fields are copied out of the window, and a later tick cannot change them under a running step.
// SelectedRows follows P, which GetRanges fills in ascending order, as the binary search on the
// glyph page requires.
Multivariate::StarChoice StarWindow::Choice() const
{
    Multivariate::StarChoice choice;
    const int page = std::clamp(PlotPanel->currentIndex(), 0, static_cast<int>(CurveTab));
    choice.Page = static_cast<Multivariate::StarPage>(page);
    choice.Fields = *this;
    const Canvas* canvas = ShownCanvas();
    choice.Matrix = {Correlation(), PlotlessShown() && PlotlessBox->isChecked(), FastBox->isChecked(), canvas->size(),
                     canvas->devicePixelRatioF()};
    choice.Shape = ItemOf(ShapeMenu, Multivariate::GlyphShape::Star);
    choice.Emphasised = DataSet->Model().NumericOfColumn(SelectBox->SelectedColumn());
    // The glyphs are few when drawn at all: only their observations are asked about.
    if (choice.Page == Multivariate::StarPage::Star && UBound(P) <= Multivariate::MostGlyphs)
        for (int r = 1; r <= UBound(P); ++r)
            if (DataSet->ObservationSelected(P[At(r)])) choice.SelectedRows.push_back(P[At(r)]);
    choice.Curve = CurveMenu->currentIndex();
    choice.PointSize = Plot->PointSize;
    choice.Symbols = Plot->Symbols;
    choice.Hue = Graphs::HueOffset;
    choice.Chi = ChiPoints;
    return choice;
}

// Start gets two functions: one makes the picture from the copies moved into it, the other takes
// the result back into the window. The revision noted at the start decides whether that result
// still fits the data.
void StarWindow::DrawPlot()
{
    if (!DataSet || !AllowPlot || !Plot) return;
    Multivariate::StarChoice choice = Choice();
    // The step reads a part of the model (the plotted variables, the colouring) and the
    // choices as they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    // Taken before choice is moved into the step, because StarPart reads its VariableID.
    DataModel part = Multivariate::StarPart(model, choice);
    const bool beside = model.Observations() >= SnapshotWork::BesideRows;
    drawing_->Start<Multivariate::StarDrawn>(
        QStringLiteral("Drawing the multivariate plots..."),
        [part = std::move(part), choice = std::move(choice)](BesideWork::Run& run) {
            return Multivariate::DrawStar(part, choice, run.StopFlag());
        },
        [this, revision = DataSet->Revision()](Multivariate::StarDrawn& drawn) {
            // Drawn from data that have changed since: their ranges found and drawn again.
            if (DataSet->Revision() != revision) Refresh();
            else ShowDrawn(drawn);
        },
        beside);
}

// False only on the Matrix page with both a correlation chosen and Correlations ticked; a tick
// left over while the popup says None does not count.
bool StarWindow::DrawsRowsOnce() const
{
    // The matrix of correlations alone draws no points.
    return PlotPanel->currentIndex() != MatrixTab || !(PlotlessShown() && PlotlessBox->isChecked());
}

void StarWindow::ShowDrawn(Multivariate::StarDrawn& drawn)
{
    SayCounts();
    // Taken before the check for a plot: DrawStar returns the points it was handed even when
    // stopped, so nothing found earlier is lost.
    ChiPoints = std::move(drawn.Chi);
    if (!drawn.Plot) return;
    const int page = PlotPanel->currentIndex();
    if (page == StarTab) N = drawn.N;
    if (page == MatrixTab && !drawn.Picture.isNull()) {
        // The fast matrix is only a bitmap: the plot keeps its shapes and takes the points'
        // hit list, so that a press selects from what the bitmap shows.
        Plot->SX = std::move(drawn.Plot->SX);
        Plot->SY = std::move(drawn.Plot->SY);
        Plot->SObs = std::move(drawn.Plot->SObs);
        MatrixPicture = std::move(drawn.Picture);
        MatrixCanvas->ShowPicture(MatrixPicture);
        return;
    }
    // The drawing moves into the window's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    // Like the data pointer, which DrawStar cleared, the target has to be set on the drawn plot
    // first, because the assignment below replaces what the window's plot held.
    drawn.Plot->TargetCanvas = StarCanvas;
    *Plot = std::move(*drawn.Plot);
    ShownCanvas()->ShowPicture(Plot->Buffer);
}

// ---- Presses ----

void StarWindow::SelectUnder(int x, int y)
{
    if (RowSelectionTarget* rows = RowSelection(); rows && Plot) Plot->SelectObservations(*rows, x, y, kHitTolerance);
}

// A glyph is picked by its cell, not by its drawn points. A press outside any glyph's cell leaves
// the selection as it was; otherwise the one observation replaces it, and the redraw moves the
// grey frame.
void StarWindow::StarCanvas_MouseDown(int x, int y)
{
    RowSelectionTarget* rows = RowSelection();
    if (!rows || !Plot) return;
    const int o = Multivariate::GlyphObservation(*Plot, *this, x, y);
    if (o < 1) return;
    rows->DeselectObservations();
    rows->SelectObservation(o);
    DrawPlot();
}

void StarWindow::VectorCanvas_MouseDown(int x, int y) { Multivariate::PressAt(*this, x, y); }

void StarWindow::VectorCanvas_MouseDrag(int x, int y)
{
    if (Multivariate::DragTo(*this, x, y)) DrawPlot();
}

void StarWindow::VectorCanvas_MouseUp(int x, int y)
{
    // Selection waits for the release on this page, since the press may begin a drag; ReleaseAt's
    // answer decides whether the release selects.
    if (Multivariate::ReleaseAt(*this, x, y)) SelectUnder(x, y);
}

// ---- Keys, size, closing ----

bool StarWindow::Event_KeyDown(const QString& key) { return StarCanvas->Event_KeyDown(key); }

void StarWindow::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event->text());
    ChildWindow::keyPressEvent(event);
}

// The list has the keyboard focus most of the time: the point-size keys reach the plot
// from there too, instead of searching the list.
bool StarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SelectBox && event->type() == QEvent::KeyPress) {
        const QString key = static_cast<QKeyEvent*>(event)->text();
        // The size is checked first because front() needs a character, and keys such as Shift give
        // an empty text. A digit, + or - is used up here; a letter goes on to the list.
        if (key.size() == 1 && ((key.front() >= u'0' && key.front() <= u'9') || key == u"+" || key == u"-")) {
            Event_KeyDown(key);
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void StarWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}

void StarWindow::closeEvent(QCloseEvent* event)
{
    if (ChernoffMapWindow) ChernoffMapWindow->close();
    ChildWindow::closeEvent(event);
}

// ---- Menu commands ----

bool StarWindow::OwnMenuAction(Command command)
{
    if (command == Command::EditSymbols) {
        // No menu item carries this command; it turns the plot's symbol setting over.
        if (!Plot) return false;
        Plot->Symbols = !Plot->Symbols;
        DrawPlot();
        return true;
    }
    if (command != Command::FileSave || !Plot) return false;
    // With "Faster" the matrix is only in the bitmap: the plot takes it too, so that the
    // file holds the page shown.
    if (PlotPanel->currentIndex() == MatrixTab && FastBox->isChecked()) DrawMatrix(false, MatrixPicture, 1.0);
    Graphs::SavePicture(*Plot);
    return true;
}

void StarWindow::CopyPlot()
{
    // Only the fast matrix lives outside Plot, so every other page is left to the common copy.
    if (PlotPanel->currentIndex() != MatrixTab || !FastBox->isChecked()) {
        ChildWindow::CopyPlot();
        return;
    }
    // Drawn again at ratio 1: a copied picture has the canvas's logical size on any screen.
    QImage copy;
    // Goes into a local image, so that MatrixPicture stays the bitmap on the canvas.
    DrawMatrix(true, copy, 1.0);
    QGuiApplication::clipboard()->setImage(copy);
}

void StarWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }

void StarWindow::ColumnsMoved(const ColumnMove& move)
{
    ChildWindow::ColumnsMoved(move);
    SelectBox->MoveColumns(move);
    // Renumbers the ticked columns; Of gives 0 for a column the change took. From {0, 4, 7, 2},
    // losing 7 while the others keep their numbers records place 2 and column 7 and leaves {0, 4,
    // 2}. Places are those before the erase, so the zeros are removed only after the loop.
    for (std::size_t k = 1; k < Order.size(); ++k) {
        const int now = move.Of(Order[k]);
        if (now == 0) goneFromOrder_.push_back({move.Change, k, Order[k]});
        Order[k] = now;
    }
    Order.erase(std::remove(Order.begin() + 1, Order.end(), 0), Order.end());
    if (!move.Restores) return;
    // The ticked variables the change took, back at their places in the order of ticking,
    // their columns where they stood before it.
    std::vector<GoneFromOrder> back;
    // Takes out this change's records alone, copying each on the way; records of other changes
    // stay for their own restoring.
    std::erase_if(goneFromOrder_, [&](const GoneFromOrder& gone) {
        if (gone.Change != move.Change) return false;
        back.push_back(gone);
        return true;
    });
    // Inserted from the lowest place up, each column finds the lower ones already back: 7 goes in
    // at place 2 and {0, 4, 2} is {0, 4, 7, 2} again. A place past the end means the back of the
    // list.
    std::sort(back.begin(), back.end(), [](const GoneFromOrder& a, const GoneFromOrder& b) { return a.Place < b.Place; });
    for (const GoneFromOrder& gone : back)
        Order.insert(Order.begin() + static_cast<std::ptrdiff_t>(std::min(gone.Place, Order.size())), gone.Column);
}

// ---- Choices ----

QJsonValue StarWindow::VariableOfRow(int row) const
{
    const QString heading = SelectBox->Heading(row);
    if (row < 0 || row >= SelectBox->count()) return QJsonValue::Null;
    QJsonObject variable{{QStringLiteral("heading"), heading}};
    // Headings may repeat, so a later one also tells which it is: in Age, Weight, Age the last row
    // gets among 2, while the first gets no such entry.
    int among = 1;
    for (int r = 0; r < row; ++r)
        if (SelectBox->Heading(r) == heading) ++among;
    if (among > 1) variable.insert(QStringLiteral("among"), among);
    return variable;
}

// The reverse of VariableOfRow: counts rows with the heading until the place asked for, so Age
// with among 2 finds the second Age. An absent place means the first. A missing heading, an
// invalid place or too few such rows give -1.
int StarWindow::RowOfVariable(const QJsonValue& variable) const
{
    const std::optional<QString> heading = WindowChoices::TextOf(variable.toObject().value(QStringLiteral("heading")));
    const QJsonValue among = variable.toObject().value(QStringLiteral("among"));
    const std::optional<int> place = among.isUndefined() ? std::optional<int>(1) : WindowChoices::WholeIn(among, 1, 1 << 30);
    if (!heading || !place) return -1;
    for (int r = 0, seen = 0; r < SelectBox->count(); ++r)
        if (SelectBox->Heading(r) == *heading && ++seen == *place) return r;
    return -1;
}

QJsonObject StarWindow::Choices() const
{
    // Walks Order, not the rows, so that the array keeps the order of ticking and TakeChoices can
    // rebuild it.
    QJsonArray ticked;
    for (std::size_t k = 1; k < Order.size(); ++k)
        for (int row = 0; row < SelectBox->count(); ++row)
            if (SelectBox->Column(row) == Order[k]) ticked.append(VariableOfRow(row));
    const QList<QListWidgetItem*> selected = SelectBox->selectedItems();
    const QJsonValue emphasised = selected.isEmpty() ? QJsonValue() : VariableOfRow(SelectBox->row(selected.front()));
    using namespace WindowChoices;
    QJsonObject choices{{QStringLiteral("variables"), ticked},
                        {QStringLiteral("emphasised"), emphasised},
                        {QStringLiteral("page"), PageName(PlotPanel, kStarTabNames)},
                        {QStringLiteral("shape"), ItemName(ShapeMenu, kGlyphNames)},
                        {QStringLiteral("curve"), ItemName(CurveMenu, kStarCurveNames)},
                        {QStringLiteral("correlation"), ItemName(CorrelationMenu, kCorrelationNames)},
                        {QStringLiteral("faster"), FastBox->isChecked()},
                        {QStringLiteral("correlations"), PlotlessBox->isChecked()},
                        {QStringLiteral("zoom"), Zoom},
                        {QStringLiteral("rotate"), Rotate}};
    if (Plot) choices.insert(QStringLiteral("pointSize"), Plot->PointSize);
    return choices;
}

// Variables are matched by heading; those not in the list are reported through take and the rest
// still apply. Order is rebuilt but GetRanges is not called here, so the new ticks reach the
// plotted variables only at its next run.
QStringList StarWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    // Held until the return: without it, setting rows could run SelectBox_CellAction, which would
    // add the column to Order a second time and draw halfway through.
    const QSignalBlocker listQuiet(SelectBox);
    if (take["variables"].isArray()) {
        for (int row = 0; row < SelectBox->count(); ++row) SelectBox->SetTicked(row, false);
        Order.assign(1, 0);
        for (const QJsonValue variable : take["variables"].toArray()) {
            const int row = RowOfVariable(variable);
            if (row < 0) {
                take.VariableGone(variable);
                continue;
            }
            // A variable listed twice is ticked once, so Order holds no column twice.
            if (SelectBox->Ticked(row)) continue;
            SelectBox->SetTicked(row, true);
            Order.push_back(SelectBox->Column(row));
        }
    }
    // Null clears the selection; a value that is neither null nor an object leaves it alone.
    if (const QJsonValue emphasised = take["emphasised"]; emphasised.isNull()) {
        SelectBox->clearSelection();
    } else if (emphasised.isObject()) {
        const int row = RowOfVariable(emphasised);
        if (row >= 0) SelectBox->setCurrentRow(row);
        else take.VariableGone(emphasised);
    }
    take.Page("page", PlotPanel, kStarTabNames);
    take.Item("shape", ShapeMenu, kGlyphNames);
    take.Item("curve", CurveMenu, kStarCurveNames);
    take.Item("correlation", CorrelationMenu, kCorrelationNames);
    take.Tick("faster", FastBox);
    take.Tick("correlations", PlotlessBox);
    take.Number("zoom", Zoom, 0, 1e9);
    take.Number("rotate", Rotate, -1e9, 1e9);
    if (Plot) take.Whole("pointSize", Plot->PointSize, 0, 12);
    ShowPages();
    return take.Unmet();
}
