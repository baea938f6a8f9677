#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

TEST(Seams, DoublesInstallForTheirScopeAndRestoreTheDefault)
{
    {
        Platform::RecordingMessageBox box;
        Platform::SequenceRandom random({0.25, 0.75});
        Platform::FixedKeyboard keys;
        keys.Held.Shift = true;
        Platform::ShowMessage("Could not create window.");
        EXPECT_EQ(box.Sentences, std::vector<std::string>{"Could not create window."});
        EXPECT_EQ(Platform::Rnd(), 0.25);
        EXPECT_EQ(Platform::Rnd(), 0.75);
        // The two values repeat in a cycle, so the third draw is 0.25 again.
        EXPECT_EQ(Platform::Rnd(), 0.25);
        EXPECT_TRUE(Platform::Modifiers().Shift);
        {
            Platform::FixedKeyboard inner;
            EXPECT_FALSE(Platform::Modifiers().Shift);
        }
        // The inner keyboard's end brings back the outer one with Shift held, not the default.
        EXPECT_TRUE(Platform::Modifiers().Shift);
    }
    EXPECT_FALSE(Platform::Modifiers().Shift);
    const double u = Platform::Rnd();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
}

TEST(Seams, AYesNoQuestionIsRecordedAndTheDefaultAnswersNo)
{
    {
        Platform::RecordingMessageBox box;
        EXPECT_FALSE(Platform::AskYesNo("Replace the column?"));
        box.Yes = true;
        EXPECT_TRUE(Platform::AskYesNo("Replace it now?"));
        EXPECT_EQ(box.Questions, (std::vector<std::string>{"Replace the column?", "Replace it now?"}));
    }
    // Without a double the question goes to stderr.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Platform::AskYesNo("Replace the column?"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Replace the column?\n");
}
