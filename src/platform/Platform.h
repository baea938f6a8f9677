#pragma once
// The platform facilities the program uses, each behind a seam (see Seam.h). These
// interfaces carry no Qt types, so that the numerical library can use them too.
#include "platform/Seam.h"

#include <cstdint>
#include <string>

namespace Platform {

// The answers to the question whether to save changes before they would be lost.
enum class SaveAnswer { Save, DontSave, Cancel };

// A modal message box showing one fixed sentence, or asking whether to save changes.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(const std::string& sentence) = 0;
    // The question (such as "Save changes to data.txt?") with the buttons Save, Don't Save
    // and Cancel.
    virtual SaveAnswer AskToSave(const std::string& question) = 0;
    // A question (such as "Replace the column Height?") with the buttons Yes and No; true
    // for Yes. The base answers No, which loses nothing.
    virtual bool AskYesNo(const std::string& question);
    // A refusal (such as "Could not save the file data.txt. Permission denied.") with a way
    // out offered as a button beside Cancel (such as "Save As..."); true when the way out
    // was chosen. The base answers Cancel.
    virtual bool Offer(const std::string& sentence, const std::string& action);
    static MessageBox& Default(); // writes to standard error; answers Cancel, losing nothing
};

// The system alert sound.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
    static Beeper& Default(); // silent
};

// Modifier keys held at the moment of a command. Command is the Ctrl key, Option is Alt
// and Control is the Meta key.
struct ModifierKeys {
    bool Shift = false;
    bool Option = false;
    bool Control = false;
    bool Command = false;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual ModifierKeys Modifiers() = 0;
    static Keyboard& Default(); // no key held
};

// A monotonic clock in microseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Microseconds() = 0;
    static Clock& Default(); // std::chrono::steady_clock
};

// Uniform random numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Uniform() = 0;
    static RandomSource& Default(); // a 64-bit Mersenne Twister seeded from the system
};

// Opens a web address in the system browser.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void Open(const std::string& url) = 0;
    static Browser& Default(); // does nothing
};

// The program's log window (the application shows it; tests record the entries).
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Log(const std::string& message) = 0;
    static LogSink& Default(); // discards the entry
};

// Convenience calls through the current seams.
void ShowMessage(const std::string& sentence);
SaveAnswer AskToSave(const std::string& question);
bool AskYesNo(const std::string& question);
bool Offer(const std::string& sentence, const std::string& action);
void Beep();
ModifierKeys Modifiers();
double Microseconds();
double Rnd();
// A seed for a generator of a drawing's own (jitter, resamples), taken from Rnd with one draw:
// its 53 bits, so a seeded run seeds the same drawings whichever thread later draws from them.
std::uint64_t RndSeed();
void OpenURL(const std::string& url);
void ShowLog(const std::string& message);

} // namespace Platform
