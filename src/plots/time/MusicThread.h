#pragma once
// Plays a series as piano notes, one after another, while the window stays usable: a state
// machine on the event loop, woken by a single-shot timer at each note's deadline (never a
// busy wait). Each deadline counts from the clock reading that ended the previous wait, so
// a late wake delays the following notes and is not made up. A stop cancels the pending wait
// at once and silences the sounding note.
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class MusicThread : public QObject {
    Q_OBJECT
public:
    // tempoRow gives the Tempo popup's row (0 "Very Slow" .. 4 "Very Fast"), read at every
    // note; ended is called when a run has played its last note (or had none).
    MusicThread(std::function<int()> tempoRow, std::function<void()> ended, QObject* parent = nullptr);
    ~MusicThread() override;

    std::vector<double> Notes{0.0};    // the series in time order, from index 1
    std::vector<double> Duration{0.0}; // seconds per note, from index 1; none: 0.125 s each
    bool Finished = true;              // no run going
    int Note = 0;                      // the pitch sounding, or last sounded

    // Starts a run of Notes. With standard notes the values are scaled onto pitches 30 .. 90
    // (all equal: 60) and given lengths onto 0.05 .. 1.05 s (all equal: 0.55 s).
    void Run(bool standardNotes);
    // Ends a run at once: the pending wait is cancelled and the sounding note silenced.
    void Stop();
    // The timer's wake: past the deadline, ends the note and starts the next.
    void Wake();

    // The pitch of each value (-1: a rest, for a pitch outside 0 .. 127 or not finite) and
    // the length of each note in seconds before the tempo factor (never below 0).
    static std::vector<int> Pitches(const std::vector<double>& values, bool standardNotes);
    static std::vector<double> Lengths(const std::vector<double>& durations, int n, bool standardNotes);

private:
    void StartNote(double now);
    void Silence();
    void WaitFrom(double now);

    std::function<int()> tempoRow_;
    std::function<void()> ended_;
    QTimer timer_;
    std::vector<int> pitches_;
    std::vector<double> lengths_;
    int next_ = 0;          // the note playing, from 1
    double deadline_ = 0;   // milliseconds
    bool sounding_ = false;
};
