#pragma once
// A window's long computation run beside it, on Qt's thread pool, while the window, the
// others and the menus stay live. The window hands over a pure step: it reads only what was
// given to it (a snapshot of the data at a revision, copied or shared immutable, and the
// window's choices) and returns its result, never touching the document or a widget. The
// result reaches the window's thread, and the window shows it, only while the work is the
// window's current one: a newer Start, a Cancel or the window's closing stops the older work
// (its step hears so from Run::Stopped and ends early) and its result is never shown.
//
// Past ShowAfterMilliseconds the window shows, over itself, what runs, the progress the step
// tells and a "Cancel" button; Esc cancels too. Closing the window stops its work at once:
// no one waits for the step, which finds it stopped at its next look and ends.
//
// The user's Cancel leaves the window as it was before the change that started the work: the
// window keeps what it shows (no result of the cancelled work reaches it), a child window's
// controls take back the choices that made what it shows (those it held when its last result
// was shown), and "Cancelled" stands over the top right of where the window shows its result
// (its outermost ResultPlace) until its next work starts.
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QFrame;
class QJsonObject;
class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;
class QWidget;

class BesideWork final : public QObject {
    Q_OBJECT
    struct Job;

public:
    static constexpr int ShowAfterMilliseconds = 300;

    // What a step sees of its work, on the thread that runs it.
    class Run {
    public:
        // True once the work is no longer wanted: the step should end soon.
        bool Stopped() const { return stop_->load(std::memory_order_relaxed); }
        // The flag behind Stopped, for computations that look at it themselves.
        const std::atomic<bool>* StopFlag() const { return stop_.get(); }
        // Tells the progress: a text ("Step 3, deviance 1234.5") and the part done from 0 to
        // 1 (negative: not known). Only the last told before the window looks is shown.
        void Tell(const QString& text, double done = -1);

    private:
        friend class BesideWork;
        explicit Run(std::shared_ptr<Job> job);
        std::shared_ptr<Job> job_;
        std::shared_ptr<std::atomic<bool>> stop_;
    };

    // The work of window, whose child this becomes.
    explicit BesideWork(QWidget* window);
    // Stops the work; waits for nothing.
    ~BesideWork() override;

    // Stops the work before and starts step: on the pool when beside, else at once on this
    // thread (work known to be short, shown without a thread's round trip). show receives the
    // result on this thread unless the work was stopped meanwhile. what says what runs ("Fitting
    // the logistic regression of am..."). A step that throws ends the work: Failed tells why.
    template <class Result>
    void Start(const QString& what, std::function<Result(Run&)> step, std::function<void(Result&)> show,
               bool beside = true)
    {
        auto result = std::make_shared<std::optional<Result>>();
        Begin(
            what, [step = std::move(step), result](Run& run) { result->emplace(step(run)); },
            [show = std::move(show), result] { show(**result); }, beside);
    }
    // Stops the work and hides its progress; the window shows what it showed. The window's own
    // stop (work no longer wanted): its controls stay and nothing is said.
    void Cancel();
    // The user's Cancel (the progress's button, Esc): the work stops, a child window takes back
    // the choices of what it shows, "Cancelled" is said, and Cancelled tells the owner.
    // Nothing when no work runs.
    void CancelByUser();
    // Whether "Cancelled" shows, and its text: over the top right of the outermost control the
    // window marked as its result's place (ResultPlace.h); without one, in the middle of a
    // child window (other windows, whose work has no result to speak for, say nothing).
    bool SaysCancelled() const;
    static QString CancelledText();
    // The next Start is a step of a drag (a turn of a cube, a jitter or a bin count dragged):
    // the work running beside, of the drag's step before, is let finish and show, and the
    // new step begins then; a start after it meanwhile takes its place. So a drag over data
    // whose every picture takes longer than the mouse's moves shows a picture each time one
    // is ready, rather than none until the mouse rests. Any other Start, Cancel or closing
    // stops both as ever. It holds for a Start in the same event only: a drag's step that
    // starts nothing leaves no mark on a later Start.
    void LetRunningFinish();
    // Whether work started here has yet to end or be shown.
    bool Running() const { return current_ != nullptr; }
    // Whether the progress and its Cancel button show over the window.
    bool ShowsProgress() const;
    // What the work running says it does (its progress's first line); empty when none runs.
    QString Doing() const;

    // The steps begun on the pool and not yet ended, of every window: a closed window's
    // included until its step hears it stopped.
    static int StepsRunning();
    // The works of every window that are some window's current one, begun beside and not yet
    // ended, shown or stopped: while any is, a result is still to show. The window thread's.
    static int Pending();
    // For tests: while held, a step on the pool waits before it begins (a stop still ends it).
    static void HoldSteps(bool hold);

signals:
    // A step ended by an exception; what it said.
    void Failed(const QString& why);
    // The user cancelled the work (its Cancel button or Esc), after it stopped.
    void Cancelled();

private:
    // What the pool's thread posts back, by name: the current work's step ended, or told its
    // progress. Nothing when the work is no longer current.
    Q_INVOKABLE void TakeEnded();
    Q_INVOKABLE void TakeTold();
    void Begin(const QString& what, std::function<void(Run&)> compute, std::function<void()> deliver, bool beside);
    // Runs job: at once, or on the pool as the current work.
    void Launch(std::shared_ptr<Job> job, bool beside);
    // Stops the current work, if any, and the drag's step waiting for it, and forgets them.
    void Stop();
    // The current work becomes job (null: none), counted in Pending.
    void MakeCurrent(std::shared_ptr<Job> job);
    void Ended(const std::shared_ptr<Job>& job, bool failed, const QString& why);
    void ShowProgress();
    void UpdateProgress();
    void HideProgress();
    void PlaceProgress();
    // The work's result was shown: the window's choices now are those of what it shows.
    void Shown();
    void SayCancelled();
    void PlaceNote();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
    std::shared_ptr<Job> current_;
    // The step of a drag waiting for the current work to end and show (LetRunningFinish).
    std::shared_ptr<Job> queued_;
    bool queuedBeside_ = false;
    bool letRunningFinish_ = false;
    QTimer* showTimer_ = nullptr;
    // The progress over the window, made when first shown (the window's children, gone with it).
    QPointer<QFrame> panel_;
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPointer<QShortcut> escape_;
    // The choices of a child window when its last result was shown; null before any.
    std::unique_ptr<QJsonObject> shownChoices_;
    QPointer<QLabel> note_; // "Cancelled", made when first said
};
