// The scans 32 bytes at a time hand the vector registers back with their upper halves clear:
// left in use, they make every later SSE instruction of the program (its floating-point
// arithmetic, much of the C library) wait on them.
#include "model/ByteFinder.h"
#include "model/ScanWidth.h"
#include "model/TextSurvey.h"
#include "platform/VectorState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ScanWidth, WideScansLeaveTheUpperHalvesClear)
{
    if (!ScanWidth::Wide()) GTEST_SKIP() << "this processor scans 16 bytes at a time";
    if (!VectorState::UpperHalvesInUse().has_value()) GTEST_SKIP() << "this processor cannot tell the state";
    std::string text;
    for (int line = 0; line < 100; ++line) text += "1.5\tred\r\n";
    VectorState::ClearUpperHalves();
    const TextSurvey survey = TextSurvey::Of(text);
    EXPECT_EQ(VectorState::UpperHalvesInUse(), false) << "after the survey";
    EXPECT_EQ(survey.breaks, 100u);
    ByteFinder finder(text, '\t', '\r', '\n');
    VectorState::ClearUpperHalves();
    EXPECT_EQ(finder.Next(0), 3u);
    EXPECT_EQ(VectorState::UpperHalvesInUse(), false) << "after the finder";
}

} // namespace
