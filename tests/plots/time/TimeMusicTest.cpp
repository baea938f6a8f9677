// Playing the series as notes: the recording note player and a settable clock stand in for
// the sound and the time, and the test wakes the player where its timer would.
#include "TimeWindowHarness.h"

#include "plots/time/MusicThread.h"
#include "platform/NotePlayerDouble.h"
#include "platform/TestDoubles.h"

#include <QCheckBox>
#include <QPushButton>

#include <cmath>
#include <limits>

using Sent = Platform::RecordingNotePlayer::Sent;
using TimePlotTest::TimeWindowTest;

namespace {

class TimeMusicTest : public TimeWindowTest {
protected:
    // Moves the clock to t milliseconds and wakes the player as its timer would.
    void At(double ms)
    {
        // The clock counts microseconds, so At(125) sets 125000, the stamp carried by a note sent
        // on that wake. It must move before the wake, or the player would act on the old time.
        clock.Now = ms * 1000;
        A().Music()->Wake();
    }
    // Music() is tested for null before it is used. A run that has ended can still be there, with
    // Finished set, so both conditions are needed.
    bool Playing() const { return A().Music() && !A().Music()->Finished; }

    Platform::ManualClock clock;
    Platform::RecordingNotePlayer player;
};

} // namespace

TEST_F(TimeMusicTest, OneTwoThreePlaysThirtySixtyNinetyForAnEighthSecondEach)
{
    Open(std::vector<double>{1, 2, 3});
    A().PlayButton()->click();
    EXPECT_EQ(A().PlayButton()->text(), "Stop");
    EXPECT_TRUE(A().PlayButton()->isChecked());
    // One millisecond short of the first note's end: a wake here must send nothing, or the list
    // below would not match.
    At(124); // not yet
    At(125);
    At(250);
    EXPECT_TRUE(Playing());
    At(375);
    // Each entry is a time in microseconds, a pitch and a velocity, where velocity 0 ends the
    // note. At a boundary the old note ends before the next begins. The values spread linearly
    // over 30 to 90, so 2, halfway from 1 to 3, gives 30 + 60 / 2 = 60.
    const std::vector<Sent> want = {{0, 30, 127},      {125000, 30, 0}, {125000, 60, 127},
                                    {250000, 60, 0},   {250000, 90, 127}, {375000, 90, 0}};
    EXPECT_EQ(player.Notes, want);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(A().PlayButton()->text(), "Play");
    EXPECT_FALSE(A().PlayButton()->isChecked());
}

TEST_F(TimeMusicTest, TheTempoScalesEveryLengthAndALateWakeDelaysTheRest)
{
    // In menu order, slowest first: about 208.3, 166.7, 125, 83.3 and 41.7 ms.
    const double lengths[] = {125.0 * 5 / 3, 125.0 * 4 / 3, 125, 125.0 * 2 / 3, 125.0 / 3};
    for (int row = 0; row < 5; ++row) {
        Open(std::vector<double>{1, 2});
        A().TempoMenu()->setCurrentIndex(row);
        // The player and the clock outlast each pass of the loop, so both are set back before Play
        // or the counts and times below would include the pass before.
        player.Notes.clear();
        clock.Now = 0;
        A().PlayButton()->click();
        // A length counts in whole milliseconds here: 208.3 becomes 208.
        const double first = std::trunc(lengths[row]);
        At(first - 1);
        EXPECT_EQ(player.Notes.size(), 1u) << row;
        At(first + 7); // late by 7 ms: the second note counts from here
        ASSERT_EQ(player.Notes.size(), 3u) << row;
        EXPECT_EQ(player.Notes[2].Microseconds, (first + 7) * 1000) << row;
        // With the plain 125 ms the first note ends at 132, so the second lasts until 257, not
        // 250: a late wake moves the following note and does not shorten it.
        At(first + 7 + first);
        EXPECT_EQ(player.Notes.size(), 4u) << row;
        EXPECT_FALSE(Playing()) << row;
        window->CloseWindow();
        data->close();
    }
}

TEST_F(TimeMusicTest, ScaledLengthsRunFromFiftyToTenFiftyMilliseconds)
{
    // The lengths 2, 0 and 1 map linearly to 1050, 50 and 550 ms, so the notes end at 1050, 1100
    // and 1650.
    Open(QStringLiteral("Day\tY\tLength\n1\t5\t2\n2\t6\t0\n3\t7\t1\n"));
    Choose(A().DurationMenu(), "Length");
    A().PlayButton()->click();
    At(1049);
    EXPECT_EQ(player.Notes.size(), 1u);
    At(1050);
    At(1100);
    At(1100 + 550);
    ASSERT_EQ(player.Notes.size(), 6u);
    EXPECT_EQ(player.Notes[3].Microseconds, 1100000);
    EXPECT_EQ(player.Notes[5].Microseconds, 1650000);
    // Unscaled, the lengths stand as seconds; below 0 or not finite they count as 0.
    const std::vector<double> given = MusicThread::Lengths({0, 0.5, -2, std::numeric_limits<double>::infinity()}, 3, false);
    EXPECT_EQ(given, (std::vector<double>{0, 0.5, 0, 0}));
    // Equal lengths have no spread to scale by and take the middle, 0.55 s. Index 0 is a
    // placeholder, as the values count from 1.
    EXPECT_EQ(MusicThread::Lengths({0, 3, 3}, 2, true), (std::vector<double>{0, 0.55, 0.55}));
}

TEST_F(TimeMusicTest, PitchesOutsideTheRangeAreRests)
{
    // Unscaled, 64.9 is cut to 64, while 200, -1 and NaN become -1, the mark of a rest.
    EXPECT_EQ(MusicThread::Pitches({0, 64, 200, -1, 64.9, std::nan("")}, false),
              (std::vector<int>{-1, 64, -1, -1, 64, -1}));
    // Equal values have no spread and take the middle pitch, 60.
    EXPECT_EQ(MusicThread::Pitches({0, 4, 4, 4}, true), (std::vector<int>{-1, 60, 60, 60}));
    // The value 1 lies a quarter of the way from 0 to 4: 30 + 60 / 4 = 45.
    EXPECT_EQ(MusicThread::Pitches({0, 0, 1, 4}, true), (std::vector<int>{-1, 30, 45, 90}));

    Open(std::vector<double>{64, 200, 65});
    A().ScaleBox()->setChecked(false);
    A().PlayButton()->click();
    At(125);
    At(250);
    At(375);
    // The rest for 200 sends nothing but still takes its 125 ms, so 65 starts at 250000.
    const std::vector<Sent> want = {{0, 64, 127}, {125000, 64, 0}, {250000, 65, 127}, {375000, 65, 0}};
    EXPECT_EQ(player.Notes, want);
    EXPECT_FALSE(Playing());
}

TEST_F(TimeMusicTest, StopSilencesAtOnceAndPlayRestartsAtOnce)
{
    Open(std::vector<double>{1, 2, 3});
    A().PlayButton()->click();
    // Only the clock moves, without a wake: the note's end at 60000 must come from the click
    // itself, well before the note is due to end at 125000.
    clock.Now = 60000;
    A().PlayButton()->click();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(A().PlayButton()->text(), "Play");
    EXPECT_FALSE(A().PlayButton()->isChecked());
    EXPECT_EQ(player.Notes.back(), (Sent{60000, 30, 0}));
    A().Music()->Wake(); // a wake after the stop sends nothing
    EXPECT_EQ(player.Notes.size(), 2u);
    A().PlayButton()->click();
    EXPECT_TRUE(Playing());
    EXPECT_EQ(player.Notes.back(), (Sent{60000, 30, 127}));
}

TEST_F(TimeMusicTest, APopupChangeOrAnUpdateStopsButTempoTabsAndScaleDoNot)
{
    Open(QStringLiteral("Day\tY\tZ\n1\t1\t3\n2\t2\t4\n"));
    for (auto change : std::vector<std::function<void()>>{
             [&] { A().YTransformMenu()->setCurrentIndex(1); }, [&] { Choose(A().DurationMenu(), "Z"); },
             [&] { Choose(A().ResponseMenu(), "Z"); },
             [&] {
                 DataWindow::Access{*data}.Retype(); // a change the window has not been told of
                 data->UpdateChildren();
             }}) {
        A().PlayButton()->click();
        // None of these five steps may end the run; the change after them must.
        A().TempoMenu()->setCurrentIndex(4);
        ShowTab("Spectrum");
        A().ScaleBox()->setChecked(false);
        A().ScaleBox()->setChecked(true);
        ShowTab("Time Plot");
        EXPECT_TRUE(Playing());
        // The last entry is the start of the note now sounding, so the stop must add an end of the
        // same pitch.
        const Sent sounding = player.Notes.back();
        change();
        EXPECT_FALSE(Playing());
        EXPECT_EQ(A().PlayButton()->text(), "Play");
        EXPECT_EQ(player.Notes.back().Pitch, sounding.Pitch);
        EXPECT_EQ(player.Notes.back().Velocity, 0);
    }
}

TEST_F(TimeMusicTest, ClosingMidNoteSendsTheNoteOff)
{
    Open(std::vector<double>{1, 2, 3});
    A().PlayButton()->click();
    clock.Now = 10000;
    window->CloseWindow();
    EXPECT_EQ(player.Notes.back(), (Sent{10000, 30, 0}));
}

TEST_F(TimeMusicTest, AnEmptySeriesEndsTheRunAtOnce)
{
    // Ln is undefined for both values, which leaves nothing to play: the run ends within the
    // click, with no wake.
    Open(std::vector<double>{-1, -2});
    Choose(A().YTransformMenu(), "Ln");
    A().PlayButton()->click();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(A().PlayButton()->text(), "Play");
    EXPECT_FALSE(A().PlayButton()->isChecked());
    EXPECT_TRUE(player.Notes.empty());
}

TEST_F(TimeMusicTest, AVariableNamedConstantDrivesTheDurations)
{
    Open(QStringLiteral("Day\tY\tConstant\n1\t1\t1\n2\t2\t3\n"));
    Choose(A().DurationMenu(), "Constant");
    // Choosing by text finds the menu's own first entry, not the variable, so the variable has to
    // be picked by its index.
    EXPECT_EQ(A().DurationMenu()->currentIndex(), 0);
    A().DurationMenu()->setCurrentIndex(3); // the variable of that name
    ASSERT_EQ(A().DurationMenu()->currentText(), "Constant");
    A().PlayButton()->click();
    // The lengths 1 and 3 scale to 50 and 1050 ms. With the constant 125 ms the first note would
    // still be sounding here.
    At(50); // the shorter length, scaled: 50 ms
    ASSERT_EQ(player.Notes.size(), 3u);
    EXPECT_EQ(player.Notes[1], (Sent{50000, 30, 0}));
}
