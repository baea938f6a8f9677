#include "windowkit/LongWork.h"

#include "platform/Platform.h"
#include "platform/VectorState.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <set>

namespace {

// The work running now, outermost first: a LongWork made inside it reports to it.
LongWork* running = nullptr;
int busyTimes = 0;

double Seconds() { return Platform::Microseconds() / 1e6; }

// Between blocks: drawing, layout and posted events; never input, timers or sockets, so no
// handler of the window runs in the middle of its own work.
constexpr QEventLoop::ProcessEventsFlags BetweenBlocks =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;

// The most popups closed before the screen is drawn: a popup over a popup is the most a
// window opens.
constexpr int MostPopups = 8;

} // namespace

// Drops the input made while the work runs. A button released during the work is dropped
// only when it was pressed during it, so that a press made before the work still ends.
class LongWork::InputDrop final : public QObject {
public:
    InputDrop() { qApp->installEventFilter(this); }
    ~InputDrop() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            pressed_.insert(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonRelease:
            return pressed_.count(static_cast<QMouseEvent*>(event)->button()) > 0;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

private:
    std::set<Qt::MouseButton> pressed_;
};

LongWork::LongWork(QWidget* window, QString what, bool expectLong)
    : window_(window), what_(std::move(what)), outer_(running), start_(Seconds())
{
    if (outer_) {
        // The inner work knows better what runs.
        if (!outer_->dialog_) outer_->what_ = what_;
        return;
    }
    running = this;
    if (expectLong) BecomeBusy();
}

LongWork::~LongWork()
{
    if (outer_) return;
    running = nullptr;
    if (dialog_) {
        dialog_->hide();
        delete dialog_.data();
    }
    if (!busy_) return;
    // The input that waited while the work ran is read now and dropped.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    drop_.reset();
    QGuiApplication::restoreOverrideCursor();
}

void LongWork::Step(long long done, long long total)
{
    if (outer_) {
        outer_->Step(done, total);
        return;
    }
    const double elapsed = Seconds() - start_;
    if (elapsed < BusySeconds) return;
    if (!busy_) BecomeBusy();
    if (elapsed >= ProgressSeconds && !dialog_) ShowProgress();
    if (dialog_ && total > 0)
        dialog_->setValue(static_cast<int>(std::clamp(1000.0 * static_cast<double>(done) / static_cast<double>(total), 0.0, 1000.0)));
    if (Seconds() - lastRedraw_ >= RedrawSeconds) Redraw();
}

Numerics::Progress LongWork::Reporter()
{
    return [this](long long done, long long total) { Step(done, total); };
}

bool LongWork::ShowsProgress() const { return !dialog_.isNull(); }

int LongWork::ProgressValue() const { return dialog_ ? dialog_->value() : -1; }

int LongWork::BusyTimes() { return busyTimes; }

void LongWork::BecomeBusy()
{
    busy_ = true;
    ++busyTimes;
    drop_ = std::make_unique<InputDrop>();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A popup whose choice started the work is closed, so that the screen shows the window
    // under it rather than its list.
    for (int i = 0; i < MostPopups; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        popup->close();
    }
    Redraw();
}

void LongWork::ShowProgress()
{
    dialog_ = new QProgressDialog(what_, QString(), 0, 1000, window_);
    dialog_->setCancelButton(nullptr);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setWindowTitle(window_ ? window_->windowTitle() : QString());
    dialog_->show();
    Redraw();
}

void LongWork::Redraw()
{
    QCoreApplication::processEvents(BetweenBlocks);
    // The drawing leaves the vector registers' upper halves in use (Qt's AVX2 fills): the work
    // goes on as after any event, with them clear, or its exp and log run several times slower.
    VectorState::ClearUpperHalves();
    lastRedraw_ = Seconds();
}
