#include "beside/BesideWork.h"
#include "beside/ChoicesGoBack.h"
#include "beside/ResultPlace.h"
#include "platform/qt/QtPool.h"

#include <QEvent>
#include <QJsonObject>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

namespace {

std::atomic<int> stepsRunning{0};
int pending = 0; // read and written on the window thread only
std::atomic<bool> held{false};

// The progress panel's width, within the window's less a margin each side.
constexpr int kPanelWidth = 300;
constexpr int kPanelMargin = 8;
// "Cancelled" stands this far inside the top right of the result.
constexpr int kNoteInset = 4;

QString Why(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Not enough memory.");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString();
    }
}

} // namespace

// One piece of work: the step and what shows its result, the stop flag, and the progress
// told. owner is the window's BesideWork while this is its current work, null from the
// moment it is not (under lock, so that a post to it never races its destruction).
//
// The job reaches the pool's thread through QtPool::Start, and passes back only under its lock:
// the window takes it back (TakeEnded, TakeTold) holding the lock, and the pool's thread holds
// it while it writes what the window reads and while it posts to the window. Qt's own
// hand-overs (the pool's queue, posted calls) order the same, under locks the thread sanitizer
// does not see; posted back by name, Qt makes the call itself and no code of ours writes it.
struct BesideWork::Job {
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    std::function<void(Run&)> compute;
    std::function<void()> deliver;
    QString what;

    std::mutex lock;
    BesideWork* owner = nullptr;
    QString told;
    double done = -1;
    bool tellPending = false;
    // Set by the pool's thread when the step has ended, with why it failed (when it threw).
    bool ended = false;
    std::exception_ptr thrown;
};

BesideWork::Run::Run(std::shared_ptr<Job> job) : job_(std::move(job)), stop_(job_->stop) {}

void BesideWork::Run::Tell(const QString& text, double done)
{
    const std::lock_guard<std::mutex> guard(job_->lock);
    job_->told = text;
    job_->done = done;
    BesideWork* owner = job_->owner;
    if (job_->tellPending || !owner) return;
    // One post at a time: the window reads the newest told when it comes to it.
    job_->tellPending = true;
    QMetaObject::invokeMethod(owner, "TakeTold", Qt::QueuedConnection);
}

void BesideWork::TakeTold()
{
    if (!current_) return;
    {
        const std::lock_guard<std::mutex> guard(current_->lock);
        current_->tellPending = false;
    }
    UpdateProgress();
}

void BesideWork::TakeEnded()
{
    if (!current_) return;
    const std::shared_ptr<Job> job = current_;
    std::exception_ptr thrown;
    {
        const std::lock_guard<std::mutex> guard(job->lock);
        if (!job->ended) return;
        thrown = job->thrown;
    }
    Ended(job, thrown != nullptr, thrown ? Why(thrown) : QString());
}

BesideWork::BesideWork(QWidget* window) : QObject(window), window_(window), showTimer_(new QTimer(this))
{
    showTimer_->setSingleShot(true);
    connect(showTimer_, &QTimer::timeout, this, &BesideWork::ShowProgress);
    window_->installEventFilter(this);
}

BesideWork::~BesideWork() { Stop(); }

int BesideWork::StepsRunning() { return stepsRunning.load(); }

int BesideWork::Pending() { return pending; }

void BesideWork::MakeCurrent(std::shared_ptr<Job> job)
{
    pending += (job != nullptr) - (current_ != nullptr);
    current_ = std::move(job);
}

void BesideWork::HoldSteps(bool hold) { held = hold; }

void BesideWork::LetRunningFinish()
{
    letRunningFinish_ = true;
    QTimer::singleShot(0, this, [this] { letRunningFinish_ = false; });
}

bool BesideWork::ShowsProgress() const { return panel_ && panel_->isVisible(); }

QString BesideWork::Doing() const { return current_ ? current_->what : QString(); }

void BesideWork::Begin(const QString& what, std::function<void(Run&)> compute, std::function<void()> deliver, bool beside)
{
    auto job = std::make_shared<Job>();
    job->what = what;
    job->compute = std::move(compute);
    job->deliver = std::move(deliver);
    if (note_) note_->hide();
    const bool afterCurrent = std::exchange(letRunningFinish_, false);
    if (afterCurrent && current_ && !current_->stop->load()) {
        queued_ = std::move(job);
        queuedBeside_ = beside;
        return;
    }
    Stop();
    Launch(std::move(job), beside);
}

void BesideWork::Launch(std::shared_ptr<Job> job, bool beside)
{
    if (!beside) {
        Run run(job);
        try {
            job->compute(run);
        } catch (...) {
            emit Failed(Why(std::current_exception()));
            return;
        }
        job->deliver();
        if (!current_) Shown();
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(job->lock);
        job->owner = this;
    }
    MakeCurrent(job);
    showTimer_->start(ShowAfterMilliseconds);
    ++stepsRunning;
    QtPool::Start([job] {
        while (held && !job->stop->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::exception_ptr thrown;
        if (!job->stop->load()) {
            Run run(job);
            try {
                job->compute(run);
            } catch (...) {
                thrown = std::current_exception();
            }
        }
        // The step and the data it was given go here, beside the window, however large.
        job->compute = nullptr;
        --stepsRunning;
        const std::lock_guard<std::mutex> guard(job->lock);
        job->ended = true;
        job->thrown = thrown;
        if (BesideWork* owner = job->owner) QMetaObject::invokeMethod(owner, "TakeEnded", Qt::QueuedConnection);
    });
}

void BesideWork::Stop()
{
    queued_.reset();
    showTimer_->stop();
    HideProgress();
    if (!current_) return;
    current_->stop->store(true);
    {
        const std::lock_guard<std::mutex> guard(current_->lock);
        current_->owner = nullptr;
    }
    MakeCurrent(nullptr);
}

void BesideWork::Cancel() { Stop(); }

void BesideWork::CancelByUser()
{
    if (!current_) return;
    Stop();
    // The controls go back to the choices of what the window shows; they are set quietly
    // and the window derives nothing while it takes them.
    auto* child = dynamic_cast<ChoicesGoBack*>(window_);
    if (child && shownChoices_) child->TakeChoicesBack(*shownChoices_);
    // A window of results says so where they stand; other work (a count behind a sheet) has
    // no result to speak for.
    if (child || ResultPlace::Outermost(*window_)) SayCancelled();
    emit Cancelled();
}

void BesideWork::Shown()
{
    if (auto* child = dynamic_cast<ChoicesGoBack*>(window_))
        shownChoices_ = std::make_unique<QJsonObject>(child->ChoicesNow());
}

QString BesideWork::CancelledText() { return QStringLiteral("Cancelled"); }

bool BesideWork::SaysCancelled() const { return note_ && note_->isVisible(); }

void BesideWork::SayCancelled()
{
    if (!note_) {
        note_ = new QLabel(CancelledText(), window_);
        QFont italic = note_->font();
        italic.setItalic(true);
        note_->setFont(italic);
        note_->setAutoFillBackground(true);
        note_->setMargin(2);
    }
    note_->adjustSize();
    PlaceNote();
    note_->show();
    note_->raise();
}

void BesideWork::PlaceNote()
{
    if (!note_) return;
    if (const QWidget* result = ResultPlace::Outermost(*window_)) {
        // The top right: clear of a tab panel's tabs and of a plot's axis.
        note_->move(result->mapTo(window_, QPoint(result->width() - note_->width() - kNoteInset, kNoteInset)));
    } else {
        note_->move((window_->width() - note_->width()) / 2, (window_->height() - note_->height()) / 2);
    }
}

void BesideWork::Ended(const std::shared_ptr<Job>& job, bool failed, const QString& why)
{
    if (job != current_) return;
    showTimer_->stop();
    HideProgress();
    MakeCurrent(nullptr);
    std::shared_ptr<Job> next = std::exchange(queued_, nullptr);
    if (job->stop->load()) return;
    if (failed) {
        emit Failed(why);
    } else {
        job->deliver();
        if (!current_) Shown();
    }
    // The drag's newest step begins once the one before has shown, unless showing it started
    // other work (then that work stands, and the drag's step, of the data before, goes).
    if (next && !current_) Launch(std::move(next), queuedBeside_);
}

void BesideWork::ShowProgress()
{
    if (!current_) return;
    if (!panel_) {
        panel_ = new QFrame(window_);
        panel_->setFrameShape(QFrame::StyledPanel);
        panel_->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(panel_);
        text_ = new QLabel(panel_);
        text_->setWordWrap(true);
        bar_ = new QProgressBar(panel_);
        bar_->setTextVisible(false);
        cancel_ = new QPushButton(QStringLiteral("Cancel"), panel_);
        connect(cancel_, &QPushButton::clicked, this, &BesideWork::CancelByUser);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel_);
        layout->addWidget(text_);
        layout->addWidget(bar_);
        layout->addLayout(buttons);
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), window_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(escape_, &QShortcut::activated, this, &BesideWork::CancelByUser);
    }
    UpdateProgress();
    PlaceProgress();
    panel_->show();
    panel_->raise();
    escape_->setEnabled(true);
}

void BesideWork::UpdateProgress()
{
    if (!panel_ || !current_) return;
    QString told;
    double done = -1;
    {
        const std::lock_guard<std::mutex> guard(current_->lock);
        told = current_->told;
        done = current_->done;
    }
    text_->setText(told.isEmpty() ? current_->what : current_->what + u'\n' + told);
    if (done < 0) {
        bar_->setRange(0, 0); // busy: the part done is not known
    } else {
        bar_->setRange(0, 1000);
        bar_->setValue(static_cast<int>(std::clamp(done, 0.0, 1.0) * 1000));
    }
}

void BesideWork::HideProgress()
{
    if (panel_) panel_->hide();
    if (escape_) escape_->setEnabled(false);
}

void BesideWork::PlaceProgress()
{
    if (!panel_) return;
    const int width = std::max(std::min(kPanelWidth, window_->width() - 2 * kPanelMargin), 0);
    const int height = panel_->heightForWidth(width) > 0 ? panel_->heightForWidth(width) : panel_->sizeHint().height();
    panel_->setGeometry((window_->width() - width) / 2, (window_->height() - height) / 2, width, height);
}

bool BesideWork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) return false;
    // A window closed is gone for its user, whenever its object goes: its work stops now.
    if (event->type() == QEvent::Close) Stop();
    else if (event->type() == QEvent::Resize) {
        if (ShowsProgress()) PlaceProgress();
        if (SaysCancelled()) PlaceNote();
    }
    return false;
}
