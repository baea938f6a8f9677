#pragma once
// The speech seam's real synthesizer: espeak-ng's library synthesises the sentence, handed
// over as text (never inside a command line), into memory; Qt Multimedia plays it on the
// default output while the event loop runs on. A new sentence stops the one still playing.
// Without an output device nothing plays.
#include "platform/Speech.h"

#include <memory>
#include <vector>

class QAudioSink;
class QBuffer;

namespace Platform {

class SpeechSynthesis final : public Speaker {
public:
    SpeechSynthesis();
    ~SpeechSynthesis() override;

    void Speak(const std::string& text) override;

    // The sentence as 16-bit mono samples at SampleRate(); empty when the synthesizer could
    // not start.
    std::vector<short> Synthesise(const std::string& text);
    int SampleRate() const { return sampleRate_; }
    // A sentence is playing now.
    bool Playing() const;
    // Sentences started, and sentences stopped before their end by a later one.
    int Started = 0;
    int Stopped = 0;

private:
    void Stop();

    int sampleRate_ = 0;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
};

} // namespace Platform
