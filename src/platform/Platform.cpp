/*
 * Routes the free functions at the end, such as ShowMessage and Rnd, through their seam's
 * Current() to the installed service, or to the interface's Default() when there is none. The
 * defaults need no window: messages go to standard error, questions are answered without waiting,
 * and only the clock and the random numbers do real work.
 */
#include "platform/Platform.h"

#include <chrono>
#include <iostream>
#include <random>

namespace Platform {

namespace {

class StderrMessageBox final : public MessageBox {
public:
    void Show(const std::string& sentence) override { std::cerr << sentence << '\n'; }
    SaveAnswer AskToSave(const std::string& question) override
    {
        std::cerr << question << '\n';
        return SaveAnswer::Cancel;
    }
};

class SilentBeeper final : public Beeper {
public:
    void Beep() override {}
};

class NoKeys final : public Keyboard {
public:
    ModifierKeys Modifiers() override { return {}; }
};

class SteadyClock final : public Clock {
public:
    double Microseconds() override
    {
        using namespace std::chrono;
        // The steady clock's starting point is arbitrary, so only differences between readings
        // mean anything.
        return static_cast<double>(
            duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
    }
};

class MersenneRandom final : public RandomSource {
public:
    MersenneRandom() : engine_(std::random_device{}()) {}
    double Uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

class NoBrowser final : public Browser {
public:
    void Open(const std::string&) override {}
};

class DiscardingLog final : public LogSink {
public:
    void Log(const std::string&) override {}
};

} // namespace

// StderrMessageBox inherits this answer and Offer's, since it overrides neither.
bool MessageBox::AskYesNo(const std::string& question)
{
    std::cerr << question << '\n';
    return false;
}

bool MessageBox::Offer(const std::string& sentence, const std::string&)
{
    std::cerr << sentence << '\n';
    return false;
}

// Each default is a function-local static: built at the first call, then shared by all later
// callers, so the random engine is seeded once and carries its state from draw to draw.
LogSink& LogSink::Default() { static DiscardingLog s; return s; }
MessageBox& MessageBox::Default() { static StderrMessageBox s; return s; }
Beeper& Beeper::Default() { static SilentBeeper s; return s; }
Keyboard& Keyboard::Default() { static NoKeys s; return s; }
Clock& Clock::Default() { static SteadyClock s; return s; }
RandomSource& RandomSource::Default() { static MersenneRandom s; return s; }
Browser& Browser::Default() { static NoBrowser s; return s; }

void ShowMessage(const std::string& sentence) { Seam<MessageBox>::Current().Show(sentence); }
SaveAnswer AskToSave(const std::string& question) { return Seam<MessageBox>::Current().AskToSave(question); }
bool AskYesNo(const std::string& question) { return Seam<MessageBox>::Current().AskYesNo(question); }
bool Offer(const std::string& sentence, const std::string& action)
{
    return Seam<MessageBox>::Current().Offer(sentence, action);
}
void Beep() { Seam<Beeper>::Current().Beep(); }
ModifierKeys Modifiers() { return Seam<Keyboard>::Current().Modifiers(); }
double Microseconds() { return Seam<Clock>::Current().Microseconds(); }
double Rnd() { return Seam<RandomSource>::Current().Uniform(); }
// The factor is 2^53, so a draw of 0.5 gives 2^52 = 4503599627370496. Scaling by a power of two
// rounds nothing; the cast then drops any fraction.
std::uint64_t RndSeed() { return static_cast<std::uint64_t>(Rnd() * 9007199254740992.0); }
void OpenURL(const std::string& url) { Seam<Browser>::Current().Open(url); }
void ShowLog(const std::string& message) { Seam<LogSink>::Current().Log(message); }

} // namespace Platform
