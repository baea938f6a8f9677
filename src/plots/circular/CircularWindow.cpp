/*
 * Runs the circular plot window: its controls, its redraws and its saved choices. A change in a
 * control or a drag calls DrawPlot, which copies the choices and the needed part of the model and
 * starts a drawing step on them. The finished step comes back to ShowDrawn, which moves the
 * picture into the canvas's plot, or is drawn again if the data have changed. Plot and DataSet are
 * tested before use because the window can be without them.
 */
#include "plots/circular/CircularWindow.h"

#include "data/DataSource.h"
#include "platform/Platform.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/Colours.h"
#include "plots/circular/CircularSample.h"
#include "plots/circular/CircularStep.h"
#include "plots/common/ChoiceNames.h"
#include "plots/common/ChosenVariable.h"
#include "plots/common/ContextualColourMenu.h"
#include "plots/common/KernelMenu.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using Circular::Summary;
// Names for the saved choices, kept apart from the popup's texts so that rewording an item leaves
// stored choices readable.
constexpr WindowChoices::Named<Summary> kSummaryNames[] = {
    {Summary::None, "none"}, {Summary::Direction, "direction"}, {Summary::Density, "density"}, {Summary::Histogram, "histogram"}};

} // namespace

CircularWindow::CircularWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Circular Plot"), QSize(415, 520), QSize(415, 470), Activation::Follows)
{
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));
    VariableMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Modulus:"));
    ModulusField = new QLineEdit(QStringLiteral("360"), this);
    PlotCanvas = new ::PlotCanvas(this);
    // The canvas takes no focus itself; PlotCanvas_MouseDown gives it to the window, whose
    // keyPressEvent passes the keys on.
    PlotCanvas->setFocusPolicy(Qt::NoFocus);
    PlotCanvas->setAttribute(Qt::WA_OpaquePaintEvent);
    PlotCanvas->setToolTip(QStringLiteral("Drag left/right to change bins/bandwidth\n"
                                          "Drag up/down to change jitter\n"
                                          "Number keys to change point size"));
    BinsText = MakeReadout();
    StaticText5 = MakeLabel(QStringLiteral("Show:"));
    // The items must keep the order of the Summary values, by which the selection is read.
    ShowMenu = MakePopup({QStringLiteral("None"), QStringLiteral("Direction"), QStringLiteral("Density"),
                          QStringLiteral("Histogram")});
    MsgText = MakeReadout();
    QFont italic = MsgText->font();
    italic.setItalic(true);
    MsgText->setFont(italic);
    KernelText = MakeLabel(QStringLiteral("Kernel:"));
    KernelMenu = MakePopup(GraphMenus::KernelMenuItems(), GraphMenus::kGaussianKernelItem);

    Place(StaticText1, {7, 7, 61, 20}, Left | Top);
    Place(VariableMenu, {80, 7, 108, 20}, Left | Top);
    Place(StaticText2, {212, 7, 89, 20}, Top | Right);
    Place(ModulusField, {313, 7, 80, 20}, Top | Right);
    Place(PlotCanvas, {7, 39, 400, 400}, Left | Top | Right | Bottom);
    Place(BinsText, {7, 452, 154, 20}, Left | Bottom);
    Place(StaticText5, {226, 452, 61, 20}, Right | Bottom);
    Place(ShowMenu, {299, 452, 108, 20}, Right | Bottom);
    Place(MsgText, {7, 480, 230, 20}, Left | Bottom);
    Place(KernelText, {232, 480, 55, 20}, Right | Bottom);
    Place(KernelMenu, {299, 480, 108, 20}, Right | Bottom);
    // Show starts at None, and the kernel matters for the density alone.
    KernelText->hide();
    KernelMenu->hide();
    // The window itself takes the keys once a press on the canvas has taken the focus from
    // the controls.
    setFocusPolicy(Qt::ClickFocus);

    // When no plot can be had the constructor ends here, leaving drawing_ unmade and the controls
    // unconnected.
    if (!AdoptPlot(PlotCanvas, "Insufficient memory for circular plot.")) return;
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotCanvas);

    new ContextualColourMenu(this, {PlotCanvas});
    // Connected only after the popups and the modulus have their initial contents, so that filling
    // them above starts no drawing.
    QObject::connect(VariableMenu, &QComboBox::currentIndexChanged, this, &CircularWindow::DrawPlot);
    QObject::connect(KernelMenu, &QComboBox::currentIndexChanged, this, &CircularWindow::DrawPlot);
    QObject::connect(ShowMenu, &QComboBox::currentIndexChanged, this, &CircularWindow::ShowMenu_Change);
    // Each edit redraws: typing 360 into an empty field draws with modulus 3, then 36, then 360.
    // Text without a leading number gives modulus 0 and a blank plot.
    QObject::connect(ModulusField, &QLineEdit::textChanged, this, &CircularWindow::DrawPlot);
    connect(PlotCanvas, &Canvas::MouseDown, this, &CircularWindow::PlotCanvas_MouseDown);
    connect(PlotCanvas, &Canvas::MouseDrag, this, &CircularWindow::PlotCanvas_MouseDrag);
    connect(PlotCanvas, &Canvas::MouseUp, this, &CircularWindow::PlotCanvas_MouseUp);
}

CircularWindow::~CircularWindow() { Plot = nullptr; }

void CircularWindow::FillPopups()
{
    if (!Plot) return;
    // Set ahead of the menu, so that any drawing started by filling it already uses this value. It
    // makes the bandwidth's divisor 95 * 0.2 + 5 = 24, a 24th of a turn for the Gaussian kernel.
    XSlider = 0.2;
    DataSet->AddContinuousMenu(VariableMenu);
}

void CircularWindow::ShowMenu_Change()
{
    // The kernel controls are brought in line first; the drawing then reads the same Show item.
    ShowKernelMenu();
    DrawPlot();
}

void CircularWindow::ShowKernelMenu()
{
    const bool density = ItemOf(ShowMenu, Summary::None) == Summary::Density;
    KernelText->setVisible(density);
    KernelMenu->setVisible(density);
}

// Reads every control into one value, on the window thread, so the drawing step needs no widget.
// It uses Plot and DataSet without testing them; DrawPlot does that before calling.
Circular::CircularChoice CircularWindow::Choice() const
{
    Circular::CircularChoice choice;
    choice.Variable = ChosenContinuous(DataSet->Model(), VariableMenu);
    choice.Modulus = Circular::ModulusOf(ModulusField->text());
    choice.Show = ItemOf(ShowMenu, Summary::None);
    choice.Kernel = KernelMenu->currentText().toStdString();
    choice.XSlider = XSlider;
    choice.YSlider = YSlider;
    choice.Size = PlotCanvas->size();
    choice.PixelRatio = PlotCanvas->devicePixelRatioF();
    // The point size lives in the canvas's plot, not in a control, so it has to be carried over
    // into each newly made plot.
    choice.PointSize = Plot->PointSize;
    choice.Hue = Graphs::HueOffset;
    choice.Seed = Platform::RndSeed();
    return choice;
}

void CircularWindow::DrawPlot()
{
    // Calls can arrive while drawing is held off or before there is a plot or data; they are
    // dropped, not queued.
    if (!AllowPlot || !Plot || !DataSet) return;
    Circular::CircularChoice choice = Choice();
    // The step reads a part of the model (the variable, the colouring, the observation
    // objects) and the choices as they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    DataModel part = Circular::CircularPart(model, choice);
    // Noted together with the copied part, so that the comparison on completion shows whether the
    // document changed while the step ran.
    const std::uint64_t revision = DataSet->Revision();
    drawing_->Start<Circular::CircularDrawn>(
        QStringLiteral("Drawing the circular plot of %1...").arg(VariableMenu->currentText()),
        [part = std::move(part), choice = std::move(choice)](BesideWork::Run& run) {
            // Once the stop flag is set DrawCircular returns no plot, which ShowDrawn ignores.
            return Circular::DrawCircular(part, choice, run.StopFlag());
        },
        [this, revision](Circular::CircularDrawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) DrawPlot();
            else ShowDrawn(drawn);
        },
        model.Observations() >= BesideRows);
}

void CircularWindow::ShowDrawn(Circular::CircularDrawn& drawn)
{
    // A stopped step has nothing to show, so the picture, the readouts and the observations stay
    // as they were.
    if (!drawn.Plot) return;
    BinsText->setText(drawn.Setting);
    MsgText->setText(drawn.Message);
    // The points moved their observations a step, as a drawing on this thread would have.
    DataSet->Model().Observation().Follow(drawn.Observations);
    // The drawing moves into the canvas's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    // The data set and the canvas are set on the new plot before the move, because the assignment
    // replaces the old plot's members with its own. The step had left DataSet null.
    drawn.Plot->TargetCanvas = PlotCanvas;
    *Plot = std::move(*drawn.Plot);
    // Comes after the move, when Plot's buffer holds the new picture.
    PlotCanvas->ShowPicture(Plot->Buffer);
}

bool CircularWindow::OwnMenuAction(Command command)
{
    // Only saving is handled here, and only with a plot; false tells the caller that the command
    // was not taken.
    if (command == Command::FileSave && Plot) {
        Graphs::SavePicture(*Plot);
        return true;
    }
    return false;
}

void CircularWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, Plot != nullptr); }

// ---- Choices ----

QJsonObject CircularWindow::Choices() const
{
    // The modulus is stored as typed, not as the number read from it, so the field comes back
    // exactly as the user left it. The two slider states are stored as fractions from 0 to 1.
    QJsonObject choices{{QStringLiteral("variable"), WindowChoices::Variable(VariableMenu)},
                        {QStringLiteral("modulus"), ModulusField->text()},
                        {QStringLiteral("show"), WindowChoices::ItemName(ShowMenu, kSummaryNames)},
                        {QStringLiteral("kernel"), WindowChoices::ItemName(KernelMenu, GraphMenus::kKernelNames)},
                        {QStringLiteral("bins"), XSlider},
                        {QStringLiteral("jitter"), YSlider}};
    // Left out without a plot, as there is no other place that holds the size.
    if (Plot) choices.insert(QStringLiteral("pointSize"), Plot->PointSize);
    return choices;
}

QStringList CircularWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("variable", VariableMenu);
    take.Typed("modulus", ModulusField);
    take.Item("show", ShowMenu, kSummaryNames);
    take.Item("kernel", KernelMenu, GraphMenus::kKernelNames);
    // The limits match those SetSliders keeps during a drag; a value outside 0 to 1 would break
    // the range the bandwidth formula expects.
    take.Number("bins", XSlider, 0, 1);
    take.Number("jitter", YSlider, 0, 1);
    if (Plot) take.Whole("pointSize", Plot->PointSize, 0, 12);
    // Called directly so that the kernel controls fit the Show item just taken, whether or not its
    // change signal was acted on.
    ShowKernelMenu();
    // Hands back what the taker could not meet, leaving it to the caller to report.
    return take.Unmet();
}
