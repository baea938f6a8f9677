#pragma once
// The base of every analysis and graph window: a document window bound to one data window,
// built by the template method below. The application constructs the window on the front
// data window, registers it in that window's Children, calls Open and shows it; the window
// neither finds its data window nor shows or closes itself while it is being built.
//
// The base owns what every such window does alike: the designed size, widened where the
// controls' texts or report columns need more (the size hint, so that the frame opens at
// it, and the window grows to it after every refresh), the anchored placing of the
// controls at resizing, the one small font of every window (WindowFont), Edit > Copy of its report list box or of its plot, File > Close,
// activation, which derives again only when the data differ from those the output was derived
// from (ShowsCurrentData), and the AllowPlot guard while popups are filled.
// A window supplies its controls (in its constructor, their handlers connected), its refresh
// and its own menu items. A step of a window computes nothing long on the window's thread:
// what its sizes make long runs beside it (SnapshotWork.h, BesideWork.h).
#include "data/AppServices.h"
#include "data/DataChild.h"
#include "plot/PlotDataWindow.h"
#include "windowkit/AnchoredLayout.h"
#include "beside/ChoicesGoBack.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class CountsNote;
class PlotCanvas;
class PlotClass;
class QComboBox;
class QFrame;
class QLabel;
class ReportBox;
class ResizeRedraw;

class ChildWindow : public DataChild, public DocumentWindow, public PlotParent, public ChoicesGoBack {
    Q_OBJECT
public:
    // What an activation does besides handing the front-data-window role to DataSet.
    enum class Activation {
        Follows,   // popups and output derived again when the data differ from those they show
        FrontOnly, // nothing more
    };

    ~ChildWindow() override;

    // The user's Cancel of work beside takes the controls back to the choices of what the
    // window shows: Choices and TakeChoices (which sets them quietly).
    QJsonObject ChoicesNow() const final { return Choices(); }
    void TakeChoicesBack(const QJsonObject& choices) final { TakeChoices(choices); }

    // The window's plot now (a window with two may switch between them); null for a window
    // that draws none, could not make one or keeps its plots to itself.
    const PlotClass* CurrentPlot() const { return Plot; }
    // False while the window fills its popups: its computing and drawing routines return at once.
    bool PlotAllowed() const { return AllowPlot; }
    // What tests reach beyond that (the plot to change); defined in tests/common/ChildWindowAccess.h.
    struct Access;

    // The opening step: fills the popups (AllowPlot false meanwhile), then refreshes.
    void Open();
    // The same for a window a session reopens: once the popups are filled it takes the
    // choices it stated (TakeChoices), then derives once. What it could not take, in the
    // user's words.
    QStringList Open(const QJsonObject& choices);
    // True when the window refused to open while it was filling its popups (it could not
    // make its plot, say): the application then neither registers nor shows it.
    bool OpenRefused() const { return refused_; }

    // Recompute and redraw from the data window's current state.
    void UpdateWindow() final;
    // Told of a change: UpdateWindow when the output was derived from other data (another
    // revision, confidence level or hue), else nothing.
    void DocumentChanged() final;
    // True when the output was derived from the data as they are now.
    bool ShowsCurrentData() const final;
    // The variable popups follow the document's lists now (FollowDocument), deriving nothing.
    void FollowLists() final;
    // Whether a step of the window (its opening, a refresh, a change a control announces)
    // may take over 0.3 s by its sizes: StepWork past LongStepWork. A window whose
    // derivation is not otherwise sent beside sends it beside then.
    bool ExpectsLongStep() const;
    // The step work from which a step is long (rows' worth); tests lower it to see every
    // step take the long road.
    static double LongStepWork;
    // Redraw the plot. Nothing in the base.
    void DrawPlot() override {}

    QSize sizeHint() const final { return layout_.Needed(); }

    // DocumentWindow: the base serves File > Close and Edit > Copy and passes every other
    // item to the window's own handlers.
    void Event_Activate() final;
    bool MenuAction(Command command) final;
    void EnableMenuItems(Enabler& enable) final;

protected:
    // The plot of a window that draws; owned by the derived window through its canvas.
    PlotClass* Plot = nullptr;
    // While false, the window's computing and drawing routines return at once.
    bool AllowPlot = false;

    // The anchors of Place, by their short names.
    static constexpr int Left = AnchoredLayout::Left;
    static constexpr int Top = AnchoredLayout::Top;
    static constexpr int Right = AnchoredLayout::Right;
    static constexpr int Bottom = AnchoredLayout::Bottom;

    // A window of the designed size (the smallest it may be made) and title.
    ChildWindow(DataSource& data, const QString& title, QSize designed, QSize minimum, Activation activation);

    // ---- What a window supplies ----
    // Fills the variable popups from DataSet once, when the window opens (DataSource's
    // Add...Menu): from then on the base keeps them on the document's lists at every change
    // (FollowDocument), with no code of the window's.
    virtual void FillPopups() {}
    // What else the window brings up to date once its variable popups followed a change of
    // the data (a revision other than the one the window derived from): controls that
    // depend on the kind of the variable chosen, say.
    virtual void RefreshPopups() {}
    // What the window does first when its data window announces a change (UpdateWindow),
    // before the refresh; nothing here.
    virtual void BeforeUpdate() {}
    // Recomputes and shows the output; returns at once while AllowPlot is false.
    virtual void Refresh() = 0;
    // The size of a step's work in rows' worth: the data's rows, by default; a window whose
    // steps do more per row (or per level) says so.
    virtual double StepWork() const;
    // The window's own menu items beyond Close and Copy.
    virtual bool OwnMenuAction(Command) { return false; }
    // Edit > Copy of a window with a plot and no report list: the plot's picture. A window
    // whose page may show another picture copies that instead.
    virtual void CopyPlot();
    virtual void EnableOwnMenuItems(Enabler&) {}
    // Whether the window's figures treat each row as its count of observations when the data
    // set names a counts column (DataModel::Count); a window that does not says that each of
    // its rows counts once.
    virtual bool TakesCounts() const { return false; }
    // Whether the window, taking the counts, draws each row once as a point that stands for
    // its count (a plot of single points, where repeating a point would show nothing more);
    // it says so where a window that does not take them says that.
    virtual bool DrawsRowsOnce() const { return false; }
    // The window's own sentence on the counts (ending in a full stop): how it takes them,
    // where that is worth saying, or why it does not; empty for nothing to say (or "not yet").
    virtual QString CountsOwnSentence() const { return {}; }

    // ---- Building the controls ----
    // Places a control at its designed rectangle with its anchors (AnchoredLayout).
    void Place(QWidget* control, QRect designed, int anchors);
    // A popup holding the items, each carrying its place in the list as its data, the given one
    // selected; a right-aligned label.
    QComboBox* MakePopup(const QStringList& items = {}, int selected = 0);
    QLabel* MakeLabel(const QString& text);
    // A left-aligned text that a drawing writes (a read-out such as "Bins = 6").
    QLabel* MakeReadout(const QString& text = QString());
    // A horizontal rule on the given page of the window (the window itself by default).
    QFrame* MakeSeparator(QWidget* page = nullptr);
    // Widens the controls whose texts or columns need more room than designed, and the
    // window with them (up to the area it is shown in; never narrower). The base calls it
    // after every refresh and whenever a control asks for another size.
    void Fit();
    // The data window's sheet, whose rows a click on a plot selects; null once the data
    // window has gone.
    RowSelectionTarget* RowSelection() const;
    // Called from the constructor or FillPopups by a window that cannot open, after it has
    // said why; the application then neither registers nor shows it.
    void RefuseOpening() { refused_ = true; }
    // Makes the canvas's plot the window's, drawing this window's observations and redrawn
    // by it. When the plot could not be made, Plot stays null, the message (such as
    // "Insufficient memory for star plot.") is shown, the opening is refused and the
    // result is false.
    bool AdoptPlot(PlotCanvas* canvas, const char* message);

public:
    // Whether a plot was made; tests put another in its place to see a window refuse.
    static bool (*PlotCheck)(const PlotClass* plot);

protected:
    // Edit > Copy copies this list box (as TAB text, with Shift as LaTeX rows); without one
    // it copies the plot, and without a plot Copy is not the window's.
    void CopyFrom(ReportBox* report) { report_ = report; }

    void resizeEvent(QResizeEvent* event) override;
    // Called by a window's resizeEvent with its redraw: at once while redraws are quick,
    // once the size has settled while they are slow (ResizeRedraw); not at all when the
    // size is the one the window had (or drew at when it opened).
    void RedrawResized(std::function<void()> redraw);
    bool event(QEvent* event) override;

public:
    // The resize redraws made so far.
    int ResizeRedraws() const;
    // True while a resize redraw waits for the size to settle.
    bool ResizeRedrawWaiting() const;

private:
    RowSelectionTarget* rows_ = nullptr;
    ResizeRedraw* resizeRedraw_ = nullptr;
    // The size the window last had at a resize, or drew at when it opened; whether the
    // last resize changed it.
    QSize drawnAt_;
    bool resized_ = true;
    AnchoredLayout layout_;
    Activation activation_;
    ReportBox* report_ = nullptr;
    bool refused_ = false;
    // What the output was last derived from; none before the opening computed.
    struct Derivation {
        std::uint64_t Revision = 0;
        int Confidence = 0;
        double Hue = 0.0;
        bool operator==(const Derivation&) const = default;
    };
    std::optional<Derivation> derived_;
    std::optional<Derivation> Now() const;
    // The opening, taking the choices given (none: the window's own first choices).
    QStringList OpenTaking(const QJsonObject* choices);
    // The output was derived just now (a derivation with AllowPlot down derives nothing).
    void Derived();
    // Every variable popup (DataSource's Add...Menu) lists the document's variables of its
    // kind as they are now, keeping its choice by column (FollowLists); a popup whose choice
    // the change made tells it, then RefreshPopups.
    void FollowDocument();
    // What the window says where its result stands while a variable it chose is not in the
    // data now, or no longer of its popup's kind (PopupNotice); empty while all are.
    QString GoneNotice() const;
    // Says it in the window's result lists, result texts (ResultPlace.h) and plot, unless
    // the window said it itself; once every variable is back (an Undo), a plot it was said
    // over is drawn again, since a window whose choices did not change draws nothing anew.
    void SayGone();
    bool saidOverPlot_ = false;
    // What the window says of the data set's counts (CountsNotice): over its foot, and in
    // front of the text its Copy puts on the clipboard.
    CountsNote* countsNote_ = nullptr;

protected:
    // Says it anew: a window whose way of taking the counts follows its page calls it when
    // the page changes.
    void SayCounts();

public:
    // The counts notice the window shows now; empty while it shows none.
    QString CountsSaid() const;
};
