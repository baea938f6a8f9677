/*
 * Runs a window that draws one series on five tabs and can play it as notes. Its controls lead to
 * DrawPlot, which copies their settings into a TimeChoice on the window's side and starts a
 * drawing through SnapshotWork; ShowDrawn later takes the result, keeps the extracted series in
 * series_ under the key seriesSource_, and moves the plot into the shared Plot. The tab's canvas
 * then shows that plot's buffer. Playing goes its own way: PlayButton_Action extracts and sorts
 * the notes itself and hands them to the MusicThread, and changes that would alter those notes
 * stop it.
 */
#include "plots/time/TimeWindow.h"

#include "data/AppServices.h"
#include "data/DataSource.h"
#include "model/Extraction.h"
#include "model/OpeningCost.h"
#include "model/Transforms.h"
#include "numerics/Sorting.h"
#include "platform/Memory.h"
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/common/ChoiceNames.h"
#include "plots/time/MusicThread.h"
#include "plots/time/Series.h"
#include "plots/time/TimeDrawings.h"
#include "beside/BesideWork.h"
#include "beside/ResultPlace.h"
#include "windowkit/ChoiceTaker.h"
#include "windowkit/Popups.h"
#include "windowkit/SnapshotWork.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

namespace {

using TimeSeries::TimeTab;

// The captions stand in the order of the TimeTab values, because the constructor casts those
// values to tab indexes for setCurrentIndex and for pages_. A tab added or moved here must move in
// the enumeration too.
const QStringList kTabs = {QStringLiteral("Time Plot"), QStringLiteral("Lag"), QStringLiteral("Correlogram"),
                           QStringLiteral("Variance Plot"), QStringLiteral("Spectrum")};
// Choices writes these names and TakeChoices looks them up again, so changing a name keeps choices
// saved under the old one from being met.
constexpr WindowChoices::Named<TimeTab> kTimeTabNames[] = {{TimeTab::Time, "time"},
                                                           {TimeTab::Lag, "lag"},
                                                           {TimeTab::Correlogram, "correlogram"},
                                                           {TimeTab::Variance, "variance"},
                                                           {TimeTab::Spectrum, "spectrum"}};
// The Tempo popup's items by their places.
constexpr WindowChoices::Named<int> kTempoNames[] = {
    {0, "verySlow"}, {1, "slow"}, {2, "moderate"}, {3, "fast"}, {4, "veryFast"}};

// A first variable of one of these names is taken to be the time.
const QStringList kTimeNames = {QStringLiteral("Observation"), QStringLiteral("Day"), QStringLiteral("Year"),
                                QStringLiteral("Game"), QStringLiteral("Note")};

// button() is the button that caused the event and buttons() those held during it, so a left press
// while the right button is down counts as contextual too.
bool IsContextual(const QMouseEvent* mouse)
{
    return mouse->button() == Qt::RightButton || (mouse->buttons() & Qt::RightButton);
}

} // namespace

// The controls get their starting values first and are connected last, so that setting the tab,
// the popups and the slider here does not start a drawing before Plot and drawing_ exist.
TimeWindow::TimeWindow(DataSource& data)
    : ChildWindow(data, QStringLiteral("Time Plot"), QSize(460, 480), QSize(460, 480), Activation::Follows)
{
    StaticText1 = MakeLabel(QStringLiteral("Response:"));
    ResponseMenu = MakePopup();
    StaticText2 = MakeLabel(QStringLiteral("Time:"));
    TimeMenu = MakePopup();
    StaticText3 = MakeLabel(QStringLiteral("Transform:"));
    YTransformMenu = MakePopup(Numerics::TransformMenuItems());
    // The tab pages are empty widgets. The controls are children of the window lying over the tab
    // widget, so changing the tab hides nothing by itself; pages_ has to do it.
    ShowPanel = new QTabWidget(this);
    for (const QString& caption : kTabs) AddPage(ShowPanel, new QWidget, caption);
    ShowPanel->setCurrentIndex(static_cast<int>(TimeTab::Time));

    TimePlot = new PlotCanvas(this);
    TimePlot->setToolTip(QStringLiteral("Number keys to change point size"));
    PlayButton = new QPushButton(QStringLiteral("Play"), this);
    PlayButton->setCheckable(true);
    PlayButton->setToolTip(QStringLiteral("Play the time series as piano notes"));
    StaticText8 = MakeLabel(QStringLiteral("Tempo:"));
    TempoMenu = MakePopup({QStringLiteral("Very Slow"), QStringLiteral("Slow"), QStringLiteral("Moderate"),
                           QStringLiteral("Fast"), QStringLiteral("Very Fast")},
                          2);
    StaticText9 = MakeLabel(QStringLiteral("Duration:"));
    DurationMenu = MakePopup({QStringLiteral("Constant")});
    ScaleBox = new QCheckBox(QStringLiteral("Standard Notes"), this);
    ScaleBox->setChecked(true);
    ScaleBox->setToolTip(QStringLiteral("Scale response values into a standard note range"));
    CumulativeBox = new QCheckBox(QStringLiteral("Cumulative"), this);

    LagCanvas = new Canvas(this);
    LagCanvas->setToolTip(QStringLiteral("Number keys to change point size"));
    StaticText7 = MakeLabel(QStringLiteral("Lag:"));
    LagSlider = new QSlider(Qt::Horizontal, this);
    // TakeChoices reads its limits for a stored lag from this range, so a change here changes what
    // it accepts as well.
    LagSlider->setRange(1, 30);
    LagSlider->setValue(1);
    LagSlider->setSingleStep(1);
    LagSlider->setPageStep(20);
    LagSlider->setTracking(true);
    LagText = new QLabel(this);
    CorrelationText = new QLabel(this);

    Correlogram = new Canvas(this);
    VariancePlot = new Canvas(this);
    VariancePlot->setToolTip(QStringLiteral("Number keys to change point size"));
    VarianceSlopeText = new QLabel(this);
    HurstText = new QLabel(this);

    SpectrumCanvas = new Canvas(this);
    SpectrumCanvas->setToolTip(QStringLiteral("Move cursor to get frequency and period estimates"));
    // Without tracking, Qt sends mouse moves only while a button is held, and the frequency
    // read-out would follow drags alone.
    SpectrumCanvas->setMouseTracking(true);
    FrequencyText = new QLabel(this);
    PeriodText = new QLabel(this);


    const int all = Left | Top | Right | Bottom;
    Place(StaticText1, {4, 7, 75, 20}, Left | Top);
    Place(ResponseMenu, {85, 7, 108, 20}, Left | Top);
    Place(StaticText2, {4, 34, 75, 20}, Left | Top);
    Place(TimeMenu, {85, 34, 108, 20}, Left | Top);
    Place(StaticText3, {259, 7, 75, 20}, Right | Top);
    Place(YTransformMenu, {340, 7, 108, 20}, Right | Top);
    Place(ShowPanel, {12, 66, 436, 394}, all);
    // The cast gives the braced list a single element type; TimePlot is a PlotCanvas pointer and
    // the others are Canvas pointers, from which no common type would be deduced.
    for (Canvas* canvas : {static_cast<Canvas*>(TimePlot), LagCanvas, Correlogram, VariancePlot, SpectrumCanvas}) {
        Place(canvas, {20, 102, 422, 266}, all);
        // A click on a canvas must not take the keyboard focus, since the number keys are handled
        // in the window's keyPressEvent.
        canvas->setFocusPolicy(Qt::NoFocus);
        // The window handles the canvases' mouse events in its own eventFilter: the spectrum
        // read-out and the colour menu depend on this.
        canvas->installEventFilter(this);
    }
    Place(PlayButton, {20, 380, 60, 20}, Left | Bottom);
    Place(StaticText8, {245, 377, 75, 20}, Right | Bottom);
    Place(TempoMenu, {332, 377, 108, 20}, Right | Bottom);
    Place(StaticText9, {245, 405, 75, 20}, Right | Bottom);
    Place(DurationMenu, {332, 405, 108, 20}, Right | Bottom);
    Place(ScaleBox, {332, 431, 110, 20}, Right | Bottom);
    Place(CumulativeBox, {26, 421, 167, 20}, Left | Bottom);
    Place(StaticText7, {253, 380, 75, 20}, Right | Bottom);
    Place(LagSlider, {340, 384, 100, 16}, Right | Bottom);
    Place(LagText, {20, 380, 90, 20}, Left | Bottom);
    Place(CorrelationText, {20, 412, 90, 20}, Left | Bottom);
    Place(VarianceSlopeText, {20, 380, 81, 20}, Left | Bottom);
    Place(HurstText, {20, 412, 199, 20}, Left | Bottom);
    Place(FrequencyText, {20, 380, 134, 20}, Left | Bottom);
    Place(PeriodText, {20, 410, 134, 20}, Left | Bottom);

    // Controls of different tabs share places: PlayButton, LagText, VarianceSlopeText and
    // FrequencyText all start at 20, 380. A new control has to be listed under its tab here, or it
    // would lie over those of the other tabs.
    pages_.OnPage(static_cast<int>(TimeTab::Time),
                  {TimePlot, PlayButton, StaticText8, TempoMenu, StaticText9, DurationMenu, ScaleBox});
    pages_.OnPage(static_cast<int>(TimeTab::Lag), {LagCanvas, StaticText7, LagSlider, LagText, CorrelationText});
    pages_.OnPage(static_cast<int>(TimeTab::Correlogram), {Correlogram});
    pages_.OnPage(static_cast<int>(TimeTab::Variance), {VariancePlot, VarianceSlopeText, HurstText});
    pages_.OnPage(static_cast<int>(TimeTab::Spectrum), {SpectrumCanvas, FrequencyText, PeriodText});
    pages_.Want(CorrelationText, false);
    CumulativeBox->hide();
    ShowPages();

    // Every tab draws on the plot of the time plot's canvas; their canvases share its size.
    TimePlot->BindParent(this);
    Plot = TimePlot->Plot();
    Plot->DataSet = DataSet;
    drawing_ = new BesideWork(this);
    ResultPlace::Mark(*TimePlot);
    // A Cancel takes the slider back to the lag of the picture shown; its read-out goes back too.
    connect(drawing_, &BesideWork::Cancelled, this, [this] { LagText->setText(shownLagText_); });

    QObject::connect(ShowPanel, &QTabWidget::currentChanged, this, &TimeWindow::ShowPanel_Change);
    // These three popups decide which notes are played, so a change ends the playing before the
    // redraw. The tempo popup is not connected, because the player reads it through a function of
    // its own.
    for (QComboBox* popup : {ResponseMenu, TimeMenu, YTransformMenu})
        QObject::connect(popup, &QComboBox::currentIndexChanged, this, [this] {
            StopMusic();
            DrawPlot();
        });
    // The duration shapes only the notes and appears in no drawing, so this stops the music
    // without a redraw.
    QObject::connect(DurationMenu, &QComboBox::currentIndexChanged, this, &TimeWindow::StopMusic);
    QObject::connect(PlayButton, &QPushButton::clicked, this, &TimeWindow::PlayButton_Action);
    QObject::connect(CumulativeBox, &QCheckBox::clicked, this, &TimeWindow::DrawPlot);
    QObject::connect(LagSlider, &QSlider::valueChanged, this, &TimeWindow::LagSlider_ValueChanged);
}

// Defined here because the header only forward declares MusicThread, and destroying the unique_ptr
// needs the complete type.
TimeWindow::~TimeWindow() = default;

// ---- Pages and popups ----

void TimeWindow::ShowPages() { pages_.Show(ShowPanel->currentIndex()); }

QString TimeWindow::CurrentTab() const { return ShowPanel->tabText(ShowPanel->currentIndex()); }

TimeTab TimeWindow::ShownTab() const { return ShownPage(ShowPanel, TimeTab::Time); }

Canvas* TimeWindow::ShownCanvas() const { return CanvasOf(ShownTab()); }

// Time leaves the switch for the final return, which also catches a value outside the enumeration,
// so the result is one of the window's canvases in each case. Leaving out a default lets the
// compiler warn when a new tab has no case.
Canvas* TimeWindow::CanvasOf(TimeTab tab) const
{
    switch (tab) {
    case TimeTab::Lag: return LagCanvas;
    case TimeTab::Correlogram: return Correlogram;
    case TimeTab::Variance: return VariancePlot;
    case TimeTab::Spectrum: return SpectrumCanvas;
    case TimeTab::Time: break;
    }
    return TimePlot;
}

// Both main popups list the same variables, so the starting choice has to set them apart. With the
// response at place 0 of three, the time goes to 1; with a single variable, (0 + 1) % 1 is 0 and
// both show it.
void TimeWindow::FillPopups()
{
    DataSet->AddContinuousMenu(ResponseMenu);
    DataSet->AddContinuousMenu(TimeMenu);
    DataSet->AddContinuousMenu(DurationMenu);
    const int rows = ResponseMenu->count();
    // No continuous variable leaves nothing to choose, and the remainder below would divide by
    // zero.
    if (rows == 0) return;
    TimeMenu->setCurrentIndex((ResponseMenu->currentIndex() + 1) % rows);
    // When the response shown bears a time name, the first variable becomes the time and the
    // second the response: for Year, Sales the popups end at Time = Year and Response = Sales. The
    // match is exact, including case, and needs a second variable to move to.
    if (kTimeNames.contains(ResponseMenu->currentText()) && rows > 1) {
        TimeMenu->setCurrentIndex(0);
        ResponseMenu->setCurrentIndex(1);
    }
}

// The music plays on through a change of tab, as the series stays the same. The pages are switched
// at once, while the picture may arrive later.
void TimeWindow::ShowPanel_Change()
{
    ShowPages();
    DrawPlot();
}

// ---- The redraw ----

TimeSeries::TimeChoice TimeWindow::Choice() const
{
    // The drawing must not touch widgets, since it may run beside the window. What it needs from
    // the controls is therefore copied here by value, along with the point size and the global hue
    // offset.
    TimeSeries::TimeChoice choice;
    choice.Tab = ShownTab();
    choice.Time = PopupPosition(TimeMenu);
    choice.Response = PopupPosition(ResponseMenu);
    choice.ResponseName = PopupText(ResponseMenu);
    choice.TimeName = TimeMenu->currentText();
    choice.Transform = YTransformMenu->currentText();
    choice.Lag = LagSlider->value();
    // Every tab's canvas has the place and size of the time plot's, for which the plot is made.
    choice.Size = TimePlot->size();
    choice.PixelRatio = TimePlot->devicePixelRatioF();
    choice.PointSize = Plot->PointSize;
    choice.Hue = Graphs::HueOffset;
    return choice;
}

void TimeWindow::DrawPlot()
{
    // A call while plotting is held back is dropped, not queued, so whoever allows plotting again
    // has to ask for the drawing.
    if (!DataSet || !AllowPlot) return;
    TimeSeries::TimeChoice choice = Choice();
    const SeriesSource source{DataSet->Revision(), choice.Time, choice.Response, choice.ResponseName, choice.Transform};
    // A matching key lets the drawing start from the cached series. Otherwise Extracted stays
    // empty and the drawing extracts the series itself. Lag, size and tab are not part of the key,
    // as they change only how the series is drawn.
    if (seriesSource_ == source) choice.Extracted = series_;
    // The tab, the source and the variable lists are taken before choice is moved into the lambda
    // below; read afterwards they would come from an emptied object.
    const TimeTab tab = choice.Tab;
    const SnapshotWork::Variables named = TimeSeries::TimeVariables(DataSet->Model(), choice);
    SnapshotWork::Start<TimeSeries::TimeDrawn>(
        *drawing_, *DataSet, named.Numerics, named.Categoricals,
        QStringLiteral("Drawing the time plot of %1...").arg(ResponseMenu->currentText()),
        [choice = std::move(choice)](const DataModel& data, BesideWork::Run& run) {
            return TimeSeries::DrawTime(data, choice, run.StopFlag(), [&run](long long done, long long total) {
                // The cast comes before the division, so that 2 of 5 groups reports 0.4; in whole
                // numbers it would be 0 until the last group.
                run.Tell(QStringLiteral("Group %1 of %2").arg(done).arg(total), static_cast<double>(done) / total);
            });
        },
        [this, tab, source](TimeSeries::TimeDrawn& drawn) { ShowDrawn(drawn, tab, source); }, [this] { DrawPlot(); });
}

bool TimeWindow::DrawsRowsOnce() const { return ShownTab() == TimeTab::Time || ShownTab() == TimeTab::Lag; }

// The answer is no only on the Correlogram and Spectrum tabs, and only once a counted series is
// there that CountsTakenAlong turns down. Before the first drawing there is no series and the
// answer is yes.
bool TimeWindow::TakesCounts() const
{
    const TimeTab tab = ShownTab();
    return (tab != TimeTab::Correlogram && tab != TimeTab::Spectrum) || !series_ || !series_->Counted() ||
           TimeSeries::CountsTakenAlong(*series_);
}

QString TimeWindow::CountsOwnSentence() const
{
    // A false answer from TakesCounts also means that series_ is set, which the dereference below
    // relies on.
    if (TakesCounts()) return {};
    // "the correlogram of the counted observations needs about 24 GB and this machine has 7.6 GB available."
    QString refusal = OpeningCost::Refusal(TimeSeries::CountedMeasureBytes(*series_), Platform::AvailableMemory());
    // The first two characters of the refusal are its subject and are overwritten with a fuller
    // one. A rewording of OpeningCost::Refusal with an opening word of another length would garble
    // this sentence.
    refusal.replace(0, 2, QStringLiteral("the %1 of the counted observations")
                              .arg(ShownTab() == TimeTab::Correlogram ? QStringLiteral("correlogram") : QStringLiteral("spectrum")));
    return refusal + u'.';
}

// The tab and the source are those of the moment the drawing was started. The controls may have
// moved on since, so reading them here could file the series under the wrong key or put the
// picture on the wrong canvas.
void TimeWindow::ShowDrawn(TimeSeries::TimeDrawn& drawn, TimeTab tab, const SeriesSource& source)
{
    // A result without a plot leaves the cached series, its key and the picture as they were. A
    // result with a plot has to bring its series along, because series_ is dereferenced further
    // down.
    if (drawn.Plot) {
        series_ = std::move(drawn.Drawn);
        seriesSource_ = source;
    }
    // This comes after the series is stored, since TakesCounts and CountsOwnSentence judge by
    // series_ and would otherwise answer for the previous one.
    SayCounts();
    if (!drawn.Plot) return;
    if (drawn.Lag) {
        LagText->setText(drawn.Lag->Lag);
        pages_.Want(CorrelationText, drawn.Lag->Correlation.has_value());
        if (drawn.Lag->Correlation) CorrelationText->setText(*drawn.Lag->Correlation);
        ShowPages();
    }
    // Taken after the lag text is written, so that a later Cancel returns to the text belonging to
    // this picture.
    shownLagText_ = LagText->text();
    if (drawn.Variance) {
        VarianceSlopeText->setText(drawn.Variance->Slope);
        HurstText->setText(drawn.Variance->Hurst);
    }
    // The drawing moves into the window's plot, which stays the same object.
    drawn.Plot->DataSet = DataSet;
    // The move below replaces the window's plot member by member, its pointers included. They are
    // therefore set on the drawn plot first; otherwise Plot would lose its data set and canvas.
    drawn.Plot->TargetCanvas = TimePlot;
    *Plot = std::move(*drawn.Plot);
    // With an empty series no tab has anything of its own to show, so the same picture goes to all
    // five canvases and none keeps a drawing of earlier data.
    if (series_->Count() < 1) {
        for (Canvas* canvas : {static_cast<Canvas*>(TimePlot), LagCanvas, Correlogram, VariancePlot, SpectrumCanvas})
            canvas->ShowPicture(Plot->Buffer);
        return;
    }
    CanvasOf(tab)->ShowPicture(Plot->Buffer);
}

void TimeWindow::LagSlider_ValueChanged()
{
    LagText->setText(QString::number(LagSlider->value()));
    DrawPlot();
}

// ---- Playing ----

void TimeWindow::PlayButton_Action()
{
    // The tempo is handed over as a function, not as a number, so the player can ask the popup
    // again during a run. Both functions capture this, which holds because the window owns the
    // player.
    if (!Music)
        Music = std::make_unique<MusicThread>([this] { return TempoMenu->currentIndex(); },
                                              [this] { ResetPlayButton(); });
    // The button is a toggle: a press during a run only stops it, and another press is needed to
    // start again. A player just made has to report itself finished, or the first press would end
    // here.
    if (!Music->Finished) {
        StopMusic();
        return;
    }
    // A click has already toggled the checkable button, but a direct call of this method has not,
    // so the state is set outright.
    PlayButton->setChecked(true);
    PlayButton->setText(QStringLiteral("Stop"));
    // The series afresh, in time order; the times only order the notes. Item 0 of the
    // duration popup is "Constant", whatever a variable may be called.
    const int time = PopupPosition(TimeMenu), response = PopupPosition(ResponseMenu);
    // Zero stands for the constant duration and selects the second branch below.
    const int duration = DurationMenu->currentIndex() > 0 ? PopupPosition(DurationMenu) : 0;
    const QString transform = YTransformMenu->currentText();
    std::vector<double> times;
    if (DataSet && duration > 0) {
        // The three variables are extracted together and sorted together by time, so each note
        // keeps its own duration. The transform applies to the response alone.
        Extraction::Triples series = Extraction::NumericalTri(DataSet->Model(), time, response, duration,
                                                              QStringLiteral("None"), transform, QStringLiteral("None"));
        times = std::move(series.X);
        Music->Notes = std::move(series.Y);
        Music->Duration = std::move(series.Z);
        Numerics::SortXYZ(times, Music->Notes, Music->Duration);
    } else {
        if (DataSet) {
            Extraction::Pairs series =
                Extraction::NumericalBi(DataSet->Model(), time, response, 0, 0, QStringLiteral("None"), transform);
            times = std::move(series.X);
            Music->Notes = std::move(series.Y);
        } else {
            Music->Notes.assign(1, 0.0);
        }
        Numerics::SortXY(times, Music->Notes);
        // Replaces durations left over from an earlier run with a duration variable, since the
        // same player object is used again.
        Music->Duration.assign(1, 0.0);
    }
    // The box is read once, at the start; ticking it during a run takes effect at the next press
    // of Play.
    Music->Run(ScaleBox->isChecked());
}

void TimeWindow::StopMusic()
{
    if (!Music) return;
    Music->Stop();
    ResetPlayButton();
}

void TimeWindow::ResetPlayButton()
{
    // setChecked does not emit clicked, so resetting the button does not come back into
    // PlayButton_Action.
    PlayButton->setChecked(false);
    PlayButton->setText(QStringLiteral("Play"));
}

void TimeWindow::closeEvent(QCloseEvent* event)
{
    // The sounding note ends and the run with it before the window goes.
    StopMusic();
    ChildWindow::closeEvent(event);
}

// ---- Pointer and keys ----

void TimeWindow::SpectrumCanvas_MouseMove(int x)
{
    // Outside the plot area FrequencyAt returns empty texts, and setting them clears both labels.
    const TimeSeries::FrequencyTexts texts = TimeSeries::FrequencyAt(*Plot, x);
    FrequencyText->setText(texts.Frequency);
    PeriodText->setText(texts.Period);
}

void TimeWindow::SpectrumCanvas_MouseExit()
{
    FrequencyText->clear();
    PeriodText->clear();
}

// The spectrum's moves and leaves are only observed and still go on to the base class. A
// contextual press on the time plot is the one event consumed here.
bool TimeWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == SpectrumCanvas && type == QEvent::MouseMove)
        SpectrumCanvas_MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
    if (watched == SpectrumCanvas && type == QEvent::Leave) SpectrumCanvas_MouseExit();
    // A contextual click on the time plot pops up Edit > Colour; its entries act as from the
    // menu bar.
    if (watched == TimePlot && type == QEvent::MouseButtonPress) {
        // The cast is sound because the type was just checked to be a button press. The press is
        // consumed even when there is no colour menu to show, so the canvas does not take it for
        // an ordinary click.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (IsContextual(mouse)) {
            if (QMenu* colours = AppServices::Current().EditColour())
                colours->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

bool TimeWindow::Event_KeyDown(const QString& key) { return TimePlot->Event_KeyDown(key); }

void TimeWindow::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event->text());
    ChildWindow::keyPressEvent(event);
}

void TimeWindow::resizeEvent(QResizeEvent* event)
{
    // The base class goes first: Choice takes the size of the drawing from TimePlot, which must
    // have its new size by the time DrawPlot runs.
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}

// ---- Menu commands ----

bool TimeWindow::OwnMenuAction(Command command)
{
    if (command != Command::FileSave) return false;
    // Saves the window's one plot, which is the drawing last shown, whichever tab it belongs to.
    Graphs::SavePicture(*Plot);
    return true;
}

void TimeWindow::EnableOwnMenuItems(Enabler& enable) { enable.Enable(Command::FileSave, true); }

// ---- Choices ----

QJsonObject TimeWindow::Choices() const
{
    using namespace WindowChoices;
    // The keys and name tables here must match those in TakeChoices; a choice added to one needs
    // its counterpart in the other.
    return {{QStringLiteral("response"), Variable(ResponseMenu)},
            {QStringLiteral("time"), Variable(TimeMenu)},
            {QStringLiteral("transform"), ItemName(YTransformMenu, GraphMenus::kTransformNames)},
            {QStringLiteral("page"), PageName(ShowPanel, kTimeTabNames)},
            {QStringLiteral("tempo"), ItemName(TempoMenu, kTempoNames)},
            {QStringLiteral("duration"), Variable(DurationMenu)},
            {QStringLiteral("standardNotes"), ScaleBox->isChecked()},
            {QStringLiteral("lag"), LagSlider->value()},
            {QStringLiteral("pointSize"), Plot->PointSize}};
}

QStringList TimeWindow::TakeChoices(const QJsonObject& choices)
{
    if (!DataSet) return {};
    WindowChoices::Taker take(choices, windowTitle(), DataSet->Model(), AllowPlot);
    take.Variable("response", ResponseMenu);
    take.Variable("time", TimeMenu);
    take.Item("transform", YTransformMenu, GraphMenus::kTransformNames);
    take.Page("page", ShowPanel, kTimeTabNames);
    take.Item("tempo", TempoMenu, kTempoNames);
    take.Variable("duration", DurationMenu);
    take.Tick("standardNotes", ScaleBox);
    // Starting from the slider's present value means that a lag not taken leaves the slider where
    // it is.
    int lag = LagSlider->value();
    take.Whole("lag", lag, LagSlider->minimum(), LagSlider->maximum());
    {
        // Unblocked, the slider's signal would start a drawing here, before the point size below
        // has been taken.
        const QSignalBlocker quiet(LagSlider);
        LagSlider->setValue(lag);
    }
    // Written straight into the plot, from which Choice copies it into the next drawing.
    take.Whole("pointSize", Plot->PointSize, 0, 12);
    // The tab may have changed above, so the controls are brought into line with it here without
    // relying on the tab widget's signal.
    ShowPages();
    return take.Unmet();
}
