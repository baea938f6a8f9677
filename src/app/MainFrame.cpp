#include "app/MainFrame.h"

#include "app/Menu.h"
#include "data/AppServices.h"
#include "data/FloatingPlacement.h"
#include "data/WindowPlacement.h"
#include "windowkit/Unshown.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QVariant>

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)), menu_(new Menu(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Tavrin"));
    setCentralWidget(area_);
    setMenuBar(menu_);
    // Where a menu item's status text shows: why a greyed item is greyed.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    area_->setActivationOrder(QMdiArea::StackingOrder);
    setAcceptDrops(true);
}

namespace {

bool HoldsLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

} // namespace

void MainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (HoldsLocalFile(event->mimeData())) event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event)
{
    if (!HoldsLocalFile(event->mimeData())) return;
    event->acceptProposedAction();
    // Each opened as File > Open opens it; the list is copied first, as an opening runs
    // events while it shows its progress.
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile() && DroppedFile) DroppedFile(url.toLocalFile());
}

MainFrame::~MainFrame()
{
    // Quietly: no activation is reported for windows that go with the frame.
    area_->blockSignals(true);
    QList<QPointer<QMdiSubWindow>> frames;
    for (QMdiSubWindow* frame : area_->subWindowList()) frames.append(frame);
    for (const QPointer<QMdiSubWindow>& frame : frames) delete frame.data();
}

namespace {
// Marks a frame placed and not shown yet.
const char* const kPlaced = "tavrinPlaced";
} // namespace

QMdiSubWindow* MainFrame::FrameOf(const QWidget* window) const
{
    for (QMdiSubWindow* frame : area_->subWindowList())
        if (frame->widget() == window) return frame;
    return nullptr;
}

QMdiSubWindow* MainFrame::PlaceDocument(QWidget* window)
{
    if (QMdiSubWindow* placed = FrameOf(window)) return placed;
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    Qt::WindowFlags flags = Qt::SubWindow;
    if (fixedSize)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* frame = area_->addSubWindow(window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setProperty(kPlaced, true);
    // The frame's system menu binds the platform's Close key (Ctrl+W) as well; File > Close
    // owns that key, and two bindings would make it ambiguous and do nothing.
    if (QMenu* system = frame->systemMenu())
        for (QAction* action : system->actions())
            if (action->shortcut() == QKeySequence(QKeySequence::Close)) action->setShortcut(QKeySequence());
    window->installEventFilter(this);
    if (fixedSize && frame->layout()) frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // At the size the area gave its frame (a frame of an area not shown takes its size hint,
    // as its showing would), wholly inside the area: a window larger than the area opens as
    // large as the area and scrolls inside.
    if (!frame->testAttribute(Qt::WA_Resized)) frame->adjustSize();
    Unshown::FollowFrame(*window);
    WindowPlacement::KeepInside(*window);
    Unshown::FollowFrame(*window);
    return frame;
}

QMdiSubWindow* MainFrame::AddDocument(QWidget* window)
{
    QMdiSubWindow* frame = PlaceDocument(window);
    if (frame->property(kPlaced).toBool()) {
        frame->setProperty(kPlaced, QVariant());
        // The area would maximise a window shown over a maximised one, without its frame;
        // the maximised one is restored instead, so that the new window opens framed at its
        // size, as it does beside any other.
        if (QMdiSubWindow* active = area_->activeSubWindow(); active && active != frame && active->isMaximized())
            active->showNormal();
        frame->show();
        WindowPlacement::KeepInside(*window);
        // The area placed it clear of the other documents only, before it grew to what it
        // shows; a colour legend or slice window floats above every document and would hide
        // its controls.
        FloatingPlacement::ClearOfFloating(*frame, *this);
    }
    area_->setActiveSubWindow(frame);
    return frame;
}

QList<QWidget*> MainFrame::DocumentsFrontToBack() const
{
    QList<QWidget*> documents;
    const QList<QMdiSubWindow*> frames = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = frames.crbegin(); it != frames.crend(); ++it)
        if ((*it)->widget()) documents.append((*it)->widget());
    return documents;
}

QWidget* MainFrame::FrontDocument() const
{
    QMdiSubWindow* frame = area_->currentSubWindow();
    return frame ? frame->widget() : nullptr;
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // An accepted close event is followed at once by the window hiding itself; a hiding
    // with no close before it (the frame being minimised) leaves the frame alone. The mark
    // lives on the window itself, so nothing here outlives the window or the frame.
    static const char* const closing = "tavrinClosing";
    if (event->type() == QEvent::Close) {
        watched->setProperty(closing, true);
    } else if (event->type() == QEvent::Show) {
        watched->setProperty(closing, QVariant());
    } else if (event->type() == QEvent::Hide && watched->property(closing).toBool()) {
        watched->setProperty(closing, QVariant());
        if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget())) frame->close();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainFrame::CloseDocuments(bool atOnce)
{
    // Every data window with unsaved edits is asked about, front to back, before any window
    // closes: Cancel at any question (or a save that failed) leaves every window as it was.
    // A quitting already waits for its saves, whose progress shows with its Cancel.
    if (quitting_ && !atOnce) return false;
    auto round = std::make_shared<SavesBeforeQuitting>();
    quitting_ = round;
    QList<QPointer<QWidget>> asked;
    const auto forgetAnswers = [&asked] {
        for (const QPointer<QWidget>& earlier : asked)
            if (auto* answered = dynamic_cast<DocumentWindow*>(earlier.data())) answered->ForgetCloseAnswer();
    };
    for (QWidget* document : DocumentsFrontToBack()) {
        auto* window = dynamic_cast<DocumentWindow*>(document);
        if (!window) continue;
        const QPointer<MainFrame> self(this);
        const auto saved = [self, round](bool written) {
            if (self) self->SaveBeforeQuittingEnded(round, written);
        };
        switch (window->AskBeforeClosing(atOnce, saved)) {
        case DocumentWindow::CloseAnswer::Closes:
            break;
        case DocumentWindow::CloseAnswer::SavesFirst:
            ++round->writing;
            break;
        case DocumentWindow::CloseAnswer::Stays:
            quitting_.reset();
            forgetAnswers();
            return false;
        }
        asked.append(document);
    }
    if (round->writing > 0) {
        // The windows are asked again once the files hold their data: an answer given now
        // would not cover an edit made meanwhile.
        forgetAnswers();
        return false;
    }
    quitting_.reset();
    area_->closeAllSubWindows();
    for (const QMdiSubWindow* frame : area_->subWindowList())
        if (!frame->isHidden()) return false;
    return true;
}

void MainFrame::SaveBeforeQuittingEnded(const std::shared_ptr<SavesBeforeQuitting>& round, bool saved)
{
    if (round != quitting_) return;
    if (!saved) round->unwritten = true;
    if (--round->writing > 0) return;
    quitting_.reset();
    if (!round->unwritten && close()) QCoreApplication::quit();
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // Quitting keeps the program running when a document stays.
    event->setAccepted(CloseDocuments());
    if (event->isAccepted() && Closing) Closing();
}
