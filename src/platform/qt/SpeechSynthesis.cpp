/*
 * Turns a sentence into 16-bit samples with eSpeak NG and plays them through Qt's audio output.
 * Synthesise gathers the whole sentence before Speak starts the sink, which then reads from
 * buffer_ while the program goes on. A new sentence cuts off the one before. A sampleRate_ of 0
 * marks an engine that did not start, and Speak is then silent.
 */
#include "platform/qt/SpeechSynthesis.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <espeak-ng/speak_lib.h>

namespace Platform {
namespace {

// The samples of the sentence being synthesised, reached through the synthesis call's
// user data.
int Collect(short* samples, int count, espeak_EVENT* events)
{
    // The library ends a synthesis with a call that carries no samples, hence the null check.
    if (samples && count > 0 && events)
        if (auto* into = static_cast<std::vector<short>*>(events->user_data)) into->insert(into->end(), samples, samples + count);
    return 0; // go on
}

} // namespace

SpeechSynthesis::SpeechSynthesis()
{
    // Synchronous output: the samples come back through the callback, nothing is played by
    // the library itself.
    sampleRate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (sampleRate_ <= 0) {
        sampleRate_ = 0;
        return;
    }
    espeak_SetSynthCallback(Collect);
    espeak_SetVoiceByName("en");
}

SpeechSynthesis::~SpeechSynthesis()
{
    Stop();
    if (sampleRate_ > 0) espeak_Terminate();
}

std::vector<short> SpeechSynthesis::Synthesise(const std::string& text)
{
    std::vector<short> samples;
    if (sampleRate_ == 0 || text.empty()) return samples;
    // The size counts the terminating zero. The address of samples comes back to Collect as each
    // event's user_data, so the vector must outlive the synthesis.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    espeak_Synchronize();
    return samples;
}

bool SpeechSynthesis::Playing() const { return sink_ && sink_->state() == QAudio::ActiveState; }

void SpeechSynthesis::Stop()
{
    if (!sink_) return;
    // Counts only a sound cut off while active or suspended; one that has played out leaves its
    // sink idle.
    if (sink_->state() == QAudio::ActiveState || sink_->state() == QAudio::SuspendedState) ++Stopped;
    sink_->stop();
    // The sink reads from the buffer through a plain pointer, so it goes first.
    sink_.reset();
    buffer_.reset();
}

void SpeechSynthesis::Speak(const std::string& text)
{
    Stop();
    const std::vector<short> samples = Synthesise(text);
    if (samples.empty()) return;
    // Counted once there are samples, even if no device can play them.
    ++Started;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(sampleRate_);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return;
    buffer_ = std::make_unique<QBuffer>();
    // setData copies the bytes, so the local vector may go when this returns; 1000 samples make
    // 2000 bytes.
    buffer_->setData(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size() * sizeof(short)));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
}

} // namespace Platform
