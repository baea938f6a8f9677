// The real synthesizer, with no sound device: a sentence becomes audio in memory, and each
// sentence stops the one before it.
#include "platform/qt/SpeechSynthesis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SpeechSynthesis, ASentenceBecomesAudioInMemoryAndTheNextStopsIt)
{
    Platform::SpeechSynthesis speech;
    ASSERT_GT(speech.SampleRate(), 0);
    const std::vector<short> samples = speech.Synthesise("What colour is Ash?");
    // Most of a second of speech, not silence.
    EXPECT_GT(samples.size(), static_cast<std::size_t>(speech.SampleRate() / 4));
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](short s) { return s > 1000 || s < -1000; }));
    // A quote or a semicolon is text to speak, never a command.
    EXPECT_FALSE(speech.Synthesise("Ash's mother; rm -rf \"x\"").empty());

    speech.Speak("Who is the mother of Ash?");
    speech.Speak("Tell me about height.");
    EXPECT_EQ(speech.Started, 2);
    EXPECT_EQ(speech.Stopped, speech.Playing() ? 1 : 0);
    EXPECT_TRUE(speech.Synthesise("").empty());
}

} // namespace
