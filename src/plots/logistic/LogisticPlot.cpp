/*
 * Runs the logistic plot window: a change of a control gathers the choices into one value, copies
 * the part of the model they need and starts a step that fits and draws. The result comes back as
 * fits and a finished plot, which ShowDrawn moves into the canvas. The fits and the choices behind
 * them are kept in fits_ and shown_, so a resize can draw them again without a fit. The success
 * popup depends on the response, so it has to be filled after the response is set and before the
 * choices are read.
 */
#include "plots/logistic/LogisticPlot.h"

#include "plots/common/ContextualColourMenu.h"

#include "data/DataSource.h"
#include "model/GroupCounts.h"
#include "data/PopupPosition.h"
#include "numerics/Arrays.h"
#include "numerics/NormalDistribution.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plot/ReportCopy.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/LevelPopup.h"
#include "windowkit/Popups.h"
#include "windowkit/ChoiceTaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>

using Arrays::At;

LogisticPlot::LogisticPlot(DataSource& data)
    : ChildWindow(data, QStringLiteral("Logistic Plot"), QSize(430, 380), QSize(430, 380), Activation::Follows)
{
    LogisticCanvas = new PlotCanvas(this);
    LogisticCanvas->BindParent(this);
    Plot = LogisticCanvas->Plot();
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*LogisticCanvas);
    YVariableMenu = MakePopup();
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    XVariableMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Predictor:"));
    ShowMenu = MakePopup();
    StaticText4 = MakeLabel(QStringLiteral("Show:"));
    CIBox = new QCheckBox(QStringLiteral("Confidence Bands"), this);
    AlphaText = new QLabel(this);
    AlphaText->setTextFormat(Qt::PlainText);
    AlphaText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Place(LogisticCanvas, {4, 66, 422, 266}, Left | Top | Right | Bottom);
    Place(YVariableMenu, {82, 7, 108, 20}, Left | Top);
    Place(StaticText1, {11, 7, 65, 20}, Left | Top);
    Place(XVariableMenu, {82, 34, 108, 20}, Left | Top);
    Place(StaticText2, {11, 34, 65, 20}, Left | Top);
    Place(ShowMenu, {310, 7, 108, 20}, Top | Right);
    Place(StaticText4, {254, 7, 49, 20}, Top | Right);
    Place(CIBox, {278, 344, 132, 20}, Right | Bottom);
    Place(AlphaText, {11, 344, 255, 20}, Left | Bottom);

    // The response has a slot of its own because its change must refill the success levels before
    // drawing; the other controls draw directly.
    QObject::connect(YVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticPlot::YVariableMenu_Change);
    QObject::connect(XVariableMenu, &QComboBox::currentIndexChanged, this, &LogisticPlot::DrawPlot);
    QObject::connect(ShowMenu, &QComboBox::currentIndexChanged, this, &LogisticPlot::DrawPlot);
    QObject::connect(CIBox, &QCheckBox::toggled, this, &LogisticPlot::DrawPlot);
    new ContextualColourMenu(this, {LogisticCanvas});
}

void LogisticPlot::FillPopups()
{
    // Filling a popup changes its current index, which would start a drawing while the other popup
    // is still unfilled. Both are silenced, and the one call at the end fills the levels and
    // draws.
    const QSignalBlocker quietX(XVariableMenu);
    const QSignalBlocker quietY(YVariableMenu);
    DataSet->AddContinuousMenu(XVariableMenu);
    DataSet->AddNonIndexMenu(YVariableMenu);
    YVariableMenu_Change();
}

int LogisticPlot::Predictor() const
{
    const int v = PopupPosition(XVariableMenu);
    // The position alone is not enough: after the data's variables change, it may point at another
    // variable. The name must match too, or the answer is 0, which FitLogistic takes as nothing to
    // fit.
    return v >= 1 && v <= UBound(DataSet->Model().ContinuousVariable()) &&
                   DataSet->Model().ContinuousVariable()[At(v)] == PopupText(XVariableMenu)
               ? v
               : 0;
}

int LogisticPlot::Response() const
{
    // Groups is checked as well as the variable list, so an index returned here has an entry in
    // both.
    const int k = PopupPosition(YVariableMenu);
    return k >= 1 && k <= UBound(DataSet->Model().CategoricalVariable()) && k <= UBound(DataSet->Model().Groups()) &&
                   DataSet->Model().CategoricalVariable()[At(k)] == PopupText(YVariableMenu)
               ? k
               : 0;
}

// The Success popup shows the response's most frequent level (by observations, each row as
// its count) until the user chooses another, as the logistic regression window's does.
int LogisticPlot::DefaultSuccessItem() const
{
    // Levels count from 1 and popup items from 0, so level 3 is item 2. A level of 0 would give
    // -1, which is raised to the first item.
    return std::max(Numerics::MostFrequentLevel(DataSet->Model(), Response(), RowWeight::Counted) - 1, 0);
}

void LogisticPlot::YVariableMenu_Change()
{
    // A new response has other levels, so the choice starts again at the default; Refresh instead
    // uses Refill, which keeps the user's level.
    LevelPopup::Fill(ShowMenu, DataSet->Model(), Response(), LevelPopup::Levels(DataSet->Model(), Response()),
                     DefaultSuccessItem());
    DrawPlot();
}

void LogisticPlot::Refresh()
{
    if (!AllowPlot || !DataSet) return;
    LevelPopup::Refill(ShowMenu, DataSet->Model(), Response(), LevelPopup::Levels(DataSet->Model(), Response()),
                       DefaultSuccessItem());
    DrawPlot();
}

Logistic::LogisticChoice LogisticPlot::Choice() const
{
    const DataModel& model = DataSet->Model();
    Logistic::LogisticChoice choice;
    choice.Predictor = Predictor();
    choice.Response = Response();
    choice.Success = LevelPopup::Chosen(ShowMenu, model, choice.Response, LevelPopup::Levels(model, choice.Response));
    choice.Bands = CIBox->isChecked();
    // The two-sided normal quantile: an alpha of 0.05 asks for InverseNormal(0.975), about 1.96.
    choice.Z = Numerics::InverseNormal(1 - DataSet->ConfidenceAlpha() / 2);
    choice.ResponseName = PopupText(YVariableMenu);
    choice.SuccessName = PopupText(ShowMenu);
    choice.PredictorName = PopupText(XVariableMenu);
    choice.Size = LogisticCanvas->size();
    choice.PixelRatio = LogisticCanvas->devicePixelRatioF();
    // The hue is copied with the other choices because the drawing may run beside the window,
    // while the shared offset can change.
    choice.Hue = Graphs::HueOffset;
    return choice;
}

void LogisticPlot::DrawPlot()
{
    if (!AllowPlot || !DataSet) return;
    Logistic::LogisticChoice choice = Choice();
    // The step reads a part of the model (the predictor, the response, the colouring) and the
    // choices as they are now, so nothing done meanwhile reaches what it reads.
    const DataModel& model = DataSet->Model();
    DataModel part = Logistic::LogisticPart(model, choice);
    // Taken before the step starts, so the comparison on its return shows whether the data changed
    // in between.
    const std::uint64_t revision = DataSet->Revision();
    // The work holds its own part and choices and does not touch the window; members are used only
    // where the result is handed back.
    drawing_->Start<Logistic::LogisticDrawn>(
        QStringLiteral("Fitting the logistic curve..."),
        [part = std::move(part), choice](BesideWork::Run& run) {
            return Logistic::DrawLogistic(part, choice, run.StopFlag());
        },
        [this, revision, choice](Logistic::LogisticDrawn& drawn) {
            // Fitted to data that have changed since: fitted again to those of now.
            if (DataSet->Revision() != revision) DrawPlot();
            else {
                // Stored together with the fits rather than read from the controls later, so a
                // resize uses the success level, names and bands that belong to these curves.
                shown_ = choice;
                ShowDrawn(drawn);
            }
        },
        model.Observations() >= BesideRows);
}

void LogisticPlot::ShowDrawn(Logistic::LogisticDrawn& drawn)
{
    // A stopped step hands back no plot; the picture, the fits and the equation shown then stay as
    // they are.
    if (!drawn.Plot) return;
    fits_ = std::move(drawn.Fits);
    // Colour groups, and a single fit without estimates, leave the equation empty, so the text of
    // an earlier fit has to be removed.
    if (fits_.Equation.isEmpty()) AlphaText->clear();
    else Graphs::SetStaticText(*AlphaText, fits_.Equation);
    // The drawing moves into the canvas's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    // The step made this plot from a size and a pixel ratio alone, so it gets the window's data
    // set and canvas here, before it is moved into place.
    drawn.Plot->TargetCanvas = LogisticCanvas;
    *Plot = std::move(*drawn.Plot);
    LogisticCanvas->ShowPicture(Plot->Buffer);
}

bool LogisticPlot::OwnMenuAction(Command command)
{
    // False leaves every command but saving to the caller.
    if (command != Command::FileSave) return false;
    Graphs::SavePicture(*Plot);
    return true;
}

void LogisticPlot::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }

void LogisticPlot::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] {
        if (!AllowPlot || !DataSet) return;
        // Only the axes and curves are computed again, at the plot's present size; the Size in
        // shown_ is that of the earlier drawing and is not read here.
        Logistic::DrawLogisticCurves(*Plot, fits_, shown_);
        Plot->Display();
    });
}

QJsonObject LogisticPlot::Choices() const
{
    if (!DataSet) return {};
    return {{QStringLiteral("response"), WindowChoices::Variable(YVariableMenu)},
            {QStringLiteral("predictor"), WindowChoices::Variable(XVariableMenu)},
            {QStringLiteral("success"), WindowChoices::Level(ShowMenu)},
            {QStringLiteral("bands"), CIBox->isChecked()}};
}

// Restores saved choices in an order that matters: the response comes before the success level,
// because YVariableMenu_Change refills that popup and puts it back to its default. A level taken
// earlier would be lost.
QStringList LogisticPlot::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("response", YVariableMenu, QStringLiteral("response"));
    take.Variable("predictor", XVariableMenu, QStringLiteral("predictor"));
    YVariableMenu_Change(); // the response's levels; nothing is drawn while taking
    take.Level("success", ShowMenu, QStringLiteral("success"));
    take.Tick("bands", CIBox);
    return take.Unmet();
}
