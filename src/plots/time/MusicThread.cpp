/*
 * Turns a series into pitches and lengths, then plays them one by one on timer wakes. Run prepares
 * both arrays and starts the first note; StartNote sounds a note and sets its deadline, and Wake
 * silences it and moves on. next_, deadline_ and sounding_ carry the state between wakes, so a
 * note has to be silenced before Note takes the next pitch.
 */
#include "plots/time/MusicThread.h"

#include "platform/NotePlayer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The clock in whole milliseconds, held in a double so that it never wraps.
double NowMilliseconds() { return std::floor(Platform::Microseconds() / 1000); }

// Every value onto lowest .. lowest + span by its place between the smallest and largest;
// all equal values take the middle.
std::vector<double> Spread(const std::vector<double>& values, int n, double lowest, double span)
{
    std::vector<double> spread(static_cast<std::size_t>(n) + 1, 0.0);
    if (n < 1) return spread;
    const auto first = values.begin() + 1, last = values.begin() + 1 + n;
    const double min = *std::min_element(first, last), max = *std::max_element(first, last);
    for (int i = 1; i <= n; ++i)
        spread[i] = max > min ? lowest + span * (values[i] - min) / (max - min) : lowest + span / 2;
    return spread;
}

} // namespace

MusicThread::MusicThread(std::function<int()> tempoRow, std::function<void()> ended, QObject* parent)
    : QObject(parent), tempoRow_(std::move(tempoRow)), ended_(std::move(ended))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MusicThread::Wake);
}

MusicThread::~MusicThread() { Stop(); }

std::vector<int> MusicThread::Pitches(const std::vector<double>& values, bool standardNotes)
{
    const int n = static_cast<int>(values.size()) - 1;
    const std::vector<double> pitches = standardNotes ? Spread(values, n, 0, 60) : values;
    std::vector<int> whole(static_cast<std::size_t>(std::max(n, 0)) + 1, -1);
    for (int i = 1; i <= n; ++i) {
        // Scaled values are rounded and shifted up by 30, while raw values are cut to whole
        // pitches, so 60.9 plays as 60.
        const double p = standardNotes ? 30 + std::round(pitches[i]) : std::trunc(pitches[i]);
        if (std::isfinite(p) && p >= 0 && p <= 127) whole[i] = static_cast<int>(p);
    }
    return whole;
}

std::vector<double> MusicThread::Lengths(const std::vector<double>& durations, int n, bool standardNotes)
{
    const int given = static_cast<int>(durations.size()) - 1;
    if (given < 1) return std::vector<double>(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.125);
    // The scaling runs over all the given durations, before the list is fitted to the number of
    // notes.
    std::vector<double> lengths = standardNotes ? Spread(durations, given, 0.05, 1) : durations;
    for (double& length : lengths)
        if (!std::isfinite(length) || length < 0) length = 0;
    // Notes beyond the given durations get length 0, and surplus durations are dropped.
    lengths.resize(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    return lengths;
}

void MusicThread::Run(bool standardNotes)
{
    // Ends an earlier run first, while Note still holds the pitch that has to be silenced.
    Stop();
    Finished = false;
    const int n = static_cast<int>(Notes.size()) - 1;
    pitches_ = Pitches(Notes, standardNotes);
    lengths_ = Lengths(Duration, n, standardNotes);
    next_ = 0;
    StartNote(NowMilliseconds());
}

void MusicThread::StartNote(double now)
{
    ++next_;
    if (next_ >= static_cast<int>(pitches_.size())) {
        // Finished is set before the callback, which may therefore start a new run. With no notes
        // the callback comes from within Run itself.
        Finished = true;
        if (ended_) ended_();
        return;
    }
    const int pitch = pitches_[static_cast<std::size_t>(next_)];
    // A rest sounds nothing but still takes its length.
    if (pitch >= 0) {
        Note = pitch;
        Platform::PlayNote(Note, 127);
        sounding_ = true;
    }
    const int row = std::clamp(tempoRow_ ? tempoRow_() : 2, 0, 4);
    // Row 2 gives 1, row 0 gives 5/3 and row 4 gives 1/3, so a note of 0.125 s at row 4 lasts 41
    // ms after truncation.
    const double factor = 1 - (row - 2) / 3.0;
    deadline_ = now + std::trunc(lengths_[static_cast<std::size_t>(next_)] * 1000 * factor);
    WaitFrom(now);
}

void MusicThread::WaitFrom(double now)
{
    // The timer takes an int: a longer wait is cut to INT_MAX, and Wake then waits for the
    // remainder.
    const double wait = std::clamp(deadline_ - now, 0.0, static_cast<double>(INT_MAX));
    timer_.start(static_cast<int>(wait));
}

void MusicThread::Wake()
{
    if (Finished) return;
    const double now = NowMilliseconds();
    if (now < deadline_) {
        WaitFrom(now);
        return;
    }
    Silence();
    StartNote(now);
}

void MusicThread::Silence()
{
    if (!sounding_) return;
    Platform::PlayNote(Note, 0);
    sounding_ = false;
}

void MusicThread::Stop()
{
    // ended_ is not called here, only when a run reaches its end.
    timer_.stop();
    Silence();
    Finished = true;
}
