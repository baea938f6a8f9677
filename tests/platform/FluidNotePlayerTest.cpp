// The FluidSynth note player rendering into memory: sound after a note-on, silence after
// the note-off; without a sound font, silence and no failure.
#ifdef TAVRIN_FLUIDSYNTH
#include "platform/fluid/FluidNotePlayer.h"

#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <cmath>

namespace {

float Loudest(const std::vector<float>& samples)
{
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

} // namespace

TEST(FluidNotePlayer, SoundsAfterNoteOnAndFallsSilentAfterNoteOff)
{
    if (!std::ifstream(Platform::FluidNotePlayer::SoundFont)) GTEST_SKIP() << "no sound font installed";
    Platform::FluidNotePlayer player(Platform::FluidNotePlayer::SoundFont, Platform::FluidNotePlayer::Output::Memory);
    ASSERT_TRUE(player.Ready());
    EXPECT_LT(Loudest(player.Render(4410)), 1e-4f);
    player.PlayNote(60, 127);
    EXPECT_GT(Loudest(player.Render(4410)), 0.01f);
    player.PlayNote(60, 0);
    player.Render(44100 * 3); // the release dies away
    EXPECT_LT(Loudest(player.Render(4410)), 1e-4f);
}

TEST(FluidNotePlayer, WithoutASoundFontNotesAreSilent)
{
    Platform::FluidNotePlayer player("/nonexistent/none.sf2", Platform::FluidNotePlayer::Output::Memory);
    EXPECT_FALSE(player.Ready());
    player.PlayNote(60, 127);
    player.PlayNote(300, 127);
    EXPECT_TRUE(player.Render(100).empty());
}
#endif
