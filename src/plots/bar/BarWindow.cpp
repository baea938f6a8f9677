#include "plots/bar/BarWindow.h"

#include "data/DataSource.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/common/ChosenVariable.h"
#include "plots/common/ContextualColourMenu.h"
#include "plots/common/GraphMenus.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace {

using BarPlots::BarTab;

// The names the tab and shape choices are kept by.
constexpr WindowChoices::Named<BarTab> kBarPageNames[] = {{BarTab::Bar, "bar"}, {BarTab::Area, "area"}};
constexpr WindowChoices::Named<BarPlots::AreaShape> kAreaShapeNames[] = {{BarPlots::AreaShape::Bar, "bar"},
                                                                         {BarPlots::AreaShape::Square, "square"}};

} // namespace

BarWindow::BarWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Categorical Plots"), QSize(440, 530), QSize(440, 400), Activation::Follows)
{
    PlotPanel = new QTabWidget(this);
    AddPage(PlotPanel, new QWidget, QStringLiteral("Bar"));
    AddPage(PlotPanel, new QWidget, QStringLiteral("Area"));
    // The tabs' controls are the window's own, placed over the panel by window coordinates;
    // the panel's selection shows or hides them.
    BarChart = new PlotCanvas(this);
    BarChart->setFocusPolicy(Qt::NoFocus);
    ProportionBox = new QCheckBox(QStringLiteral("Proportions"), this);
    AreaCanvas = new Canvas(this);
    AreaMenu = MakePopup({QStringLiteral("Bar"), QStringLiteral("Square")});
    StaticText2 = MakeLabel(QStringLiteral("Shape:"));
    StackBox = new QCheckBox(QStringLiteral("Stack"), this);
    GroupMenu = MakePopup({QStringLiteral("None")});
    StaticText5 = MakeLabel(QStringLiteral("Split:"));
    VariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Variable:"));

    Place(PlotPanel, {12, 39, 416, 471}, Left | Top | Right | Bottom);
    Place(BarChart, {21, 78, 400, 375}, Left | Top | Right | Bottom);
    Place(ProportionBox, {313, 458, 108, 20}, Right | Bottom);
    Place(AreaCanvas, {21, 78, 400, 375}, Left | Top | Right | Bottom);
    Place(AreaMenu, {313, 458, 108, 20}, Right | Bottom);
    Place(StaticText2, {225, 458, 76, 20}, Right | Bottom);
    Place(StackBox, {313, 483, 108, 20}, Right | Bottom);
    Place(GroupMenu, {313, 482, 108, 20}, Right | Bottom);
    Place(StaticText5, {225, 482, 76, 20}, Right | Bottom);
    Place(VariableMenu, {83, 14, 108, 20}, Left | Top);
    Place(StaticText1, {12, 14, 61, 20}, Left | Top);
    ShowPageControls();

    Plot = BarChart->Plot();
    Plot->DataSet = DataSet;
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*PlotPanel);
    new ContextualColourMenu(this, {BarChart, AreaCanvas});
    QObject::connect(PlotPanel, &QTabWidget::currentChanged, this, &BarWindow::PlotPanel_Change);
    for (QComboBox* menu : {VariableMenu, GroupMenu, AreaMenu})
        QObject::connect(menu, &QComboBox::currentIndexChanged, this, &BarWindow::DrawPlot);
    for (QCheckBox* box : {ProportionBox, StackBox}) QObject::connect(box, &QCheckBox::toggled, this, &BarWindow::DrawPlot);
}

BarWindow::~BarWindow() = default;

void BarWindow::FillPopups()
{
    // Without its picture the plot can show nothing, and the popups stay as built.
    if (Plot->Buffer.isNull()) return;
    DataSet->AddNonIndexMenu(VariableMenu);
    DataSet->AddNonIndexMenu(GroupMenu);
}

BarPlots::Chosen BarWindow::ReadFields() const
{
    const DataModel& data = DataSet->Model();
    BarPlots::Chosen chosen;
    chosen.Name = PopupText(VariableMenu);
    chosen.VID = ChosenCategorical(data, VariableMenu);
    // A variable no longer categorical still has its column, which the chart draws as
    // cells without levels: found by its heading, spelled exactly so first.
    chosen.Column = chosen.VID >= 1 ? data.ColumnOfCategorical(chosen.VID) : data.VariableID(chosen.Name);
    chosen.KID = 0;
    // The "None" item is the popup's first, whatever the variables are called.
    chosen.Split = GroupMenu->currentIndex() >= 1;
    chosen.SplitName = PopupText(GroupMenu);
    chosen.GID = chosen.Split ? ChosenCategorical(data, GroupMenu) : 0;
    return chosen;
}

BarPlots::BarChoice BarWindow::Choice() const
{
    BarPlots::BarChoice choice;
    choice.Tab = ShownPage(PlotPanel, BarTab::Bar);
    choice.Fields = ReadFields();
    choice.Options = {PlotHorizontal, ProportionBox->isChecked(), StackBox->isChecked()};
    choice.Shape = ItemOf(AreaMenu, BarPlots::AreaShape::None);
    // Both tabs' canvases have the place and size of the bar chart's, for which the plot is made.
    choice.Size = BarChart->size();
    choice.PixelRatio = BarChart->devicePixelRatioF();
    choice.Hue = Graphs::HueOffset;
    choice.Carried = BarPlots::CarriedFrom(*Plot);
    return choice;
}

void BarWindow::DrawPlot()
{
    if (!AllowPlot || !DataSet) return;
    BarPlots::BarChoice choice = Choice();
    // A canvas of no size leaves the plot without a picture: nothing is drawn.
    if (choice.Size.isEmpty()) {
        drawing_->Cancel();
        Plot->Clear();
        return;
    }
    // The step reads a part of the model (the plotted variable, the split, the colouring) and
    // the choices as they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    DataModel part = BarPlots::BarPart(model, choice);
    const std::uint64_t revision = DataSet->Revision();
    const BarTab tab = choice.Tab;
    const QString what = QStringLiteral("Drawing the categorical plot of %1...").arg(choice.Fields.Name);
    drawing_->Start<BarPlots::BarDrawn>(
        what,
        [part = std::move(part), choice = std::move(choice)](BesideWork::Run& run) {
            return BarPlots::DrawBar(part, choice, run.StopFlag());
        },
        [this, revision, tab](BarPlots::BarDrawn& drawn) {
            // Drawn from data that have changed since: drawn again from those of now.
            if (DataSet->Revision() != revision) DrawPlot();
            else ShowDrawn(drawn, tab);
        },
        model.Observations() >= SnapshotWork::BesideRows);
}

void BarWindow::ShowDrawn(BarPlots::BarDrawn& drawn, BarTab tab)
{
    if (!drawn.Plot) return;
    chosen_ = std::move(drawn.Fields);
    // The drawing moves into the bar chart's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    drawn.Plot->TargetCanvas = BarChart;
    *Plot = std::move(*drawn.Plot);
    if (tab == BarTab::Area) {
        AreaCanvas->ShowPicture(Plot->Buffer);
        return;
    }
    BarChart->ShowPicture(Plot->Buffer);
    if (drawn.Stack != BarPlots::StackBoxState::Keep) stackWanted_ = drawn.Stack == BarPlots::StackBoxState::Show;
    ShowPageControls();
}

void BarWindow::ShowPageControls()
{
    const bool bar = ShownPage(PlotPanel, BarTab::Bar) == BarTab::Bar;
    for (QWidget* control : std::initializer_list<QWidget*>{BarChart, ProportionBox}) control->setVisible(bar);
    StackBox->setVisible(bar && stackWanted_);
    for (QWidget* control : std::initializer_list<QWidget*>{AreaCanvas, AreaMenu, StaticText2, GroupMenu, StaticText5})
        control->setVisible(!bar);
}

void BarWindow::PlotPanel_Change()
{
    ShowPageControls();
    DrawPlot();
}

void BarWindow::_EditSwapAxes_Action()
{
    if (ShownPage(PlotPanel, BarTab::Bar) == BarTab::Bar) PlotHorizontal = !PlotHorizontal;
    DrawPlot();
}

void BarWindow::_FilePrint_Action() { Graphs::PrintPicture(*Plot, this); }

void BarWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}

bool BarWindow::OwnMenuAction(Command command)
{
    if (command == Command::FilePrint) {
        _FilePrint_Action();
        return true;
    }
    return GraphMenus::Action(command, *Plot, [this] { _EditSwapAxes_Action(); });
}

void BarWindow::EnableOwnMenuItems(Enabler& enable) { GraphMenus::Enable(enable); }

// ---- Choices ----

QJsonObject BarWindow::Choices() const
{
    return {{QStringLiteral("variable"), WindowChoices::Variable(VariableMenu)},
            {QStringLiteral("split"), WindowChoices::Variable(GroupMenu)},
            {QStringLiteral("page"), WindowChoices::PageName(PlotPanel, kBarPageNames)},
            {QStringLiteral("shape"), WindowChoices::ItemName(AreaMenu, kAreaShapeNames)},
            {QStringLiteral("proportions"), ProportionBox->isChecked()},
            {QStringLiteral("stack"), StackBox->isChecked()},
            {QStringLiteral("horizontal"), PlotHorizontal}};
}

QStringList BarWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("variable", VariableMenu);
    take.Variable("split", GroupMenu);
    take.Page("page", PlotPanel, kBarPageNames);
    take.Item("shape", AreaMenu, kAreaShapeNames);
    take.Tick("proportions", ProportionBox);
    take.Tick("stack", StackBox);
    take.Flag("horizontal", PlotHorizontal);
    ShowPageControls();
    return take.Unmet();
}
