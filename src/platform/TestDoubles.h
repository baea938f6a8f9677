#pragma once
// Test doubles of the platform seams. Each installs itself when constructed and puts
// back the previous service when destroyed, so a test simply declares the ones it needs.
#include "platform/Platform.h"
#include "platform/Speech.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Platform {

class RecordingMessageBox final : public MessageBox {
public:
    RecordingMessageBox() : install_(this) {}
    void Show(const std::string& sentence) override { Sentences.push_back(sentence); }
    SaveAnswer AskToSave(const std::string& question) override
    {
        Questions.push_back(question);
        return Answer;
    }
    bool AskYesNo(const std::string& question) override
    {
        Questions.push_back(question);
        return Yes;
    }
    bool Offer(const std::string& sentence, const std::string& action) override
    {
        Offers.push_back(sentence + " [" + action + "]");
        return TakeOffer;
    }
    std::vector<std::string> Sentences;
    std::vector<std::string> Questions;
    // Each offer's sentence and then its way out in brackets.
    std::vector<std::string> Offers;
    // Whether every offer's way out is taken.
    bool TakeOffer = false;
    // The answer to every question whether to save.
    SaveAnswer Answer = SaveAnswer::DontSave;
    // The answer to every yes/no question.
    bool Yes = false;

private:
    ScopedInstall<MessageBox> install_;
};

class CountingBeeper final : public Beeper {
public:
    CountingBeeper() : install_(this) {}
    void Beep() override { ++Count; }
    int Count = 0;

private:
    ScopedInstall<Beeper> install_;
};

class FixedKeyboard final : public Keyboard {
public:
    FixedKeyboard() : install_(this) {}
    ModifierKeys Modifiers() override { return Held; }
    ModifierKeys Held;

private:
    ScopedInstall<Keyboard> install_;
};

class ManualClock final : public Clock {
public:
    ManualClock() : install_(this) {}
    double Microseconds() override { return Now; }
    double Now = 0.0;

private:
    ScopedInstall<Clock> install_;
};

// A clock that moves on by Step at every reading: work that reads it often takes long.
class SteppingClock final : public Clock {
public:
    explicit SteppingClock(double step) : Step(step), install_(this) {}
    double Microseconds() override { return Now += Step; }
    double Now = 0.0;
    double Step;

private:
    ScopedInstall<Clock> install_;
};

// Returns the given values in turn, starting again after the last.
class SequenceRandom final : public RandomSource {
public:
    explicit SequenceRandom(std::vector<double> values) : Values(std::move(values)), install_(this) {}
    double Uniform() override
    {
        if (Values.empty()) return 0.5;
        double u = Values[Next % Values.size()];
        ++Next;
        return u;
    }
    std::vector<double> Values;
    std::size_t Next = 0;

private:
    ScopedInstall<RandomSource> install_;
};

class RecordingBrowser final : public Browser {
public:
    RecordingBrowser() : install_(this) {}
    void Open(const std::string& url) override { Opened.push_back(url); }
    std::vector<std::string> Opened;

private:
    ScopedInstall<Browser> install_;
};

class RecordingLog final : public LogSink {
public:
    RecordingLog() : install_(this) {}
    void Log(const std::string& message) override { Entries.push_back(message); }
    std::vector<std::string> Entries;

private:
    ScopedInstall<LogSink> install_;
};

// Records every text it is given instead of speaking it.
class RecordingSpeaker final : public Speaker {
public:
    RecordingSpeaker() : install_(this) {}
    void Speak(const std::string& text) override { Spoken.push_back(text); }
    std::vector<std::string> Spoken;

private:
    ScopedInstall<Speaker> install_;
};

} // namespace Platform
