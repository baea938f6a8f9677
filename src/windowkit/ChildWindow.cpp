#include "windowkit/ChildWindow.h"

#include "data/DataSource.h"
#include "data/EditsData.h"
#include "data/PopupColumns.h"
#include "data/PopupPosition.h"
#include "platform/Heap.h"
#include "platform/Platform.h"
#include "plot/Colours.h"
#include "plot/PictureCopy.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/CountsNote.h"
#include "windowkit/ReportBox.h"
#include "windowkit/ResizeRedraw.h"
#include "beside/ResultPlace.h"
#include "windowkit/WindowFont.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

ChildWindow::ChildWindow(DataSource& data, const QString& title, QSize designed, QSize minimum, Activation activation)
    : DataChild(data), rows_(&data), layout_(designed), activation_(activation)
{
    setWindowTitle(title);
    setFont(WindowFont::Small());
    resize(designed);
    setMinimumSize(minimum);
    setMaximumSize(32000, 32000);
}

// The window's plots and tables are freed by the members' and children's destructors after
// this body: the heap is given back once they are gone (QObject deletes the children
// later in the same destruction, so the hand-back is posted).
ChildWindow::~ChildWindow()
{
    delete countsNote_;
    QMetaObject::invokeMethod(qApp, [] { Heap::GiveBack(); }, Qt::QueuedConnection);
}

double ChildWindow::StepWork() const { return DataSet ? DataSet->Model().Observations() : 0; }

// A step over this many rows (times the window's work per row) may take over 0.3 s.
double ChildWindow::LongStepWork = 250000;

bool ChildWindow::ExpectsLongStep() const { return AllowPlot && StepWork() >= LongStepWork; }

void ChildWindow::UpdateWindow()
{
    FollowDocument();
    BeforeUpdate();
    Refresh();
    SayGone();
    SayCounts();
    Derived();
    Fit();
}

void ChildWindow::DocumentChanged()
{
    if (!ShowsCurrentData()) UpdateWindow();
}

std::optional<ChildWindow::Derivation> ChildWindow::Now() const
{
    if (!DataSet) return std::nullopt;
    return Derivation{DataSet->Revision(), DataSet->ConfidencePercent(), Graphs::HueOffset};
}

bool ChildWindow::ShowsCurrentData() const { return derived_ && derived_ == Now(); }

void ChildWindow::Derived()
{
    if (AllowPlot) derived_ = Now();
}

void ChildWindow::Open() { OpenTaking(nullptr); }

QStringList ChildWindow::Open(const QJsonObject& choices) { return OpenTaking(&choices); }

QStringList ChildWindow::OpenTaking(const QJsonObject* choices)
{
    AllowPlot = false;
    // A window may refuse already in its constructor: then it fills nothing.
    if (DataSet && !refused_) FillPopups();
    if (refused_) return {};
    // Still with AllowPlot false: a control a choice sets derives nothing before the one
    // derivation below.
    QStringList leftOut;
    if (choices) leftOut = TakeChoices(*choices);
    AllowPlot = true;
    // Sized for the filled popups before it computes, so that the first drawing is made at
    // the size the window shows at; the resize its first showing brings at that size then
    // draws nothing again.
    Fit();
    Refresh();
    SayCounts();
    drawnAt_ = size();
    Derived();
    Fit();
    return leftOut;
}

RowSelectionTarget* ChildWindow::RowSelection() const
{
    return DataSet ? rows_ : nullptr;
}

void ChildWindow::Event_Activate()
{
    ChildRoster* roster = Roster();
    if (!roster) return;
    roster->ChildActivated();
    if (activation_ == Activation::FrontOnly) return;
    // Derived again only where derived from other data: computing again from the data the
    // output was derived from would give the same output.
    if (!ShowsCurrentData()) {
        FollowDocument();
        Refresh();
        SayGone();
        SayCounts();
        Derived();
    }
    Fit();
}

bool ChildWindow::MenuAction(Command command)
{
    if (command == Command::FileClose) {
        CloseWindow();
        return true;
    }
    if (command == Command::EditCopy) {
        if (const QString notice = GoneNotice(); !notice.isEmpty()) {
            QGuiApplication::clipboard()->setText(notice);
            return true;
        }
    }
    bool done = false;
    if (command == Command::EditCopy && (report_ || Plot)) {
        if (report_) report_->Copy();
        else CopyPlot();
        done = true;
    } else {
        done = OwnMenuAction(command);
    }
    // A text copied says, first, that each of its rows counted once.
    if (done && command == Command::EditCopy)
        if (const QString notice = CountsSaid(); !notice.isEmpty()) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (const QMimeData* copied = clipboard->mimeData(); copied && copied->hasText() && !copied->hasImage())
                clipboard->setText(notice + u'\n' + clipboard->text());
        }
    return done;
}

void ChildWindow::SayCounts()
{
    // A sheet that edits the data shows no figures of its own.
    if (dynamic_cast<const EditsData*>(this)) return;
    const QString notice = DataSet ? CountsNotice(DataSet->Doc(), TakesCounts(), DrawsRowsOnce(), CountsOwnSentence()) : QString();
    if (notice.isEmpty() && !countsNote_) return;
    if (!countsNote_) countsNote_ = new CountsNote(*this);
    countsNote_->Say(notice);
}

QString ChildWindow::CountsSaid() const { return countsNote_ ? countsNote_->Said() : QString(); }

void ChildWindow::CopyPlot() { Graphs::CopyPicture(*Plot); }

void ChildWindow::EnableMenuItems(Enabler& enable)
{
    enable.Enable(Command::FileClose, true);
    if (report_ || Plot) enable.Enable(Command::EditCopy, true);
    EnableOwnMenuItems(enable);
    if (!GoneNotice().isEmpty()) enable.Enable(Command::EditCopy, true);
}

void ChildWindow::Place(QWidget* control, QRect designed, int anchors) { layout_.Place(control, designed, anchors); }

QComboBox* ChildWindow::MakePopup(const QStringList& items, int selected)
{
    auto* menu = new QComboBox(this);
    // Each item carries its place in the list as its data: the value of the enumeration a fixed
    // popup names, read back by ItemOf; a variable popup's leading "None" keeps position 0.
    for (int i = 0; i < items.size(); ++i) menu->addItem(items[i], i);
    if (!items.isEmpty()) menu->setCurrentIndex(selected);
    return menu;
}

QLabel* ChildWindow::MakeLabel(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* ChildWindow::MakeReadout(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QFrame* ChildWindow::MakeSeparator(QWidget* page)
{
    auto* line = new QFrame(page ? page : this);
    line->setFrameShape(QFrame::HLine);
    return line;
}

void ChildWindow::resizeEvent(QResizeEvent* event)
{
    DataChild::resizeEvent(event);
    // A size given to the window itself is kept: its MDI frame follows it, so the frame's
    // layout does not take it back at the next layout request.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        frame && !frame->isMinimized() && !frame->isMaximized() && frame->contentsRect().size() != size())
        frame->resize(size() + (frame->size() - frame->contentsRect().size()));
    layout_.Apply(size());
    if (countsNote_) countsNote_->Place();
    resized_ = size() != drawnAt_;
    drawnAt_ = size();
}

void ChildWindow::RedrawResized(std::function<void()> redraw)
{
    // A resize to the size the window last had (the one every window gets at its first
    // showing, after its opening drew at that size) leaves the picture as it is.
    if (!resized_ && !ResizeRedrawWaiting()) return;
    if (!resizeRedraw_) resizeRedraw_ = new ResizeRedraw(this);
    resizeRedraw_->Resized(std::move(redraw));
}

int ChildWindow::ResizeRedraws() const { return resizeRedraw_ ? resizeRedraw_->Redraws() : 0; }

bool ChildWindow::ResizeRedrawWaiting() const { return resizeRedraw_ && resizeRedraw_->Waiting(); }

void ChildWindow::Fit() { layout_.Fit(this); }

bool ChildWindow::event(QEvent* event)
{
    // Shown in its frame, the window learns the area it may take; a control whose text or
    // list changed asks its parent to lay it out again.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) Fit();
    return DataChild::event(event);
}

bool (*ChildWindow::PlotCheck)(const PlotClass* plot) = [](const PlotClass* plot) {
    return plot && !plot->Buffer.isNull();
};

bool ChildWindow::AdoptPlot(PlotCanvas* canvas, const char* message)
{
    Plot = canvas->Plot();
    if (!PlotCheck(Plot)) {
        Plot = nullptr;
        Platform::ShowMessage(message);
        RefuseOpening();
        return false;
    }
    canvas->BindParent(this);
    Plot->DataSet = DataSet;
    return true;
}

void ChildWindow::FollowLists()
{
    // Not while the window opens: its popups are being filled.
    if (AllowPlot) FollowDocument();
}

void ChildWindow::FollowDocument()
{
    if (!DataSet) return;
    std::vector<QComboBox*> chosen;
    for (QComboBox* popup : findChildren<QComboBox*>()) {
        const QSignalBlocker quiet(popup);
        if (::FollowLists(*popup, DataSet->Model())) chosen.push_back(popup);
    }
    // A choice the change made (a popup that had no variable to offer has one now) is told
    // as the program's change of a popup is, with deriving held off: the refresh that
    // follows derives once.
    const bool allowed = AllowPlot;
    AllowPlot = false;
    for (QComboBox* popup : chosen) emit popup->currentIndexChanged(popup->currentIndex());
    AllowPlot = allowed;
    RefreshPopups();
}

QString ChildWindow::GoneNotice() const
{
    for (const QComboBox* popup : findChildren<QComboBox*>()) {
        // A popup the window hid is no choice of the page it shows.
        if (popup->testAttribute(Qt::WA_WState_ExplicitShowHide) && popup->isHidden()) continue;
        if (QString notice = PopupNotice(*popup); !notice.isEmpty()) return notice;
    }
    return {};
}

namespace {

// A list that shows a result, not one the user ticks or types into.
bool ShowsResult(const ReportBox& box)
{
    if (box.editTriggers() != QAbstractItemView::NoEditTriggers) return false;
    for (int row = 0; row < std::min(box.rowCount(), 3); ++row)
        if (box.CellCheckable(row, 0)) return false;
    return true;
}

} // namespace

void ChildWindow::SayGone()
{
    const QString notice = GoneNotice();
    if (notice.isEmpty()) {
        if (std::exchange(saidOverPlot_, false)) DrawPlot();
        return;
    }
    const QList<ReportBox*> boxes = findChildren<ReportBox*>();
    // A window that says it already (the categorical windows, in the list or text of their
    // own) is left as it is.
    for (const ReportBox* box : boxes)
        if (box->rowCount() >= 1 && box->CellText(0, 0) == notice) return;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->text() == notice) return;
    for (ReportBox* box : boxes)
        if (ShowsResult(*box)) box->ShowInstead(notice);
    for (QLabel* label : findChildren<QLabel*>())
        if (ResultPlace::Marked(*label)) label->setText(notice);
    if (Plot) {
        Plot->Clear();
        Plot->DrawStringCenter(notice, Plot->CenterH(), Plot->CenterV());
        Plot->Display();
        saidOverPlot_ = true;
    }
}
