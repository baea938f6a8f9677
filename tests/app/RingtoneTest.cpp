#include "app/Ringtone.h"

#include "data/CellNumbers.h"
#include "numerics/StringRoutines.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    std::optional<int> pitch;
    std::optional<double> duration;
};

void expectNotes(const Ringtone::Tune& tune, const std::vector<Expected>& expected)
{
    ASSERT_EQ(tune.Notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tune.Notes[i].Number, static_cast<int>(i) + 1);
        EXPECT_EQ(tune.Notes[i].Pitch, expected[i].pitch);
        ASSERT_EQ(tune.Notes[i].Duration.has_value(), expected[i].duration.has_value());
        if (expected[i].duration) {
            EXPECT_DOUBLE_EQ(*tune.Notes[i].Duration, *expected[i].duration);
        }
    }
}

} // namespace

TEST(Ringtone, IsRecognisedByExactlyTwoColons)
{
    EXPECT_TRUE(Ringtone::IsRingtone(u"tune:d=4:c"));
    EXPECT_TRUE(Ringtone::IsRingtone(u"::"));
    EXPECT_TRUE(Ringtone::IsRingtone(u"Time\tValue\n12:30:15\t4\n"));
    EXPECT_FALSE(Ringtone::IsRingtone(u"a:b"));
    EXPECT_FALSE(Ringtone::IsRingtone(u"a:b:c:d"));
    EXPECT_FALSE(Ringtone::IsRingtone(u"x\ty\n1\t2\n"));
}

TEST(Ringtone, WorkedNotesWithDefaults)
{
    const Ringtone::Tune tune = Ringtone::Parse(u"Demo tune::8e.,c#,p");
    EXPECT_EQ(tune.Name, QStringLiteral("Demo tune"));
    expectNotes(tune, {{76, 0.09375}, {73, 0.125}, {std::nullopt, 0.125}});
}

TEST(Ringtone, DefaultsSectionSetsDurationOctaveAndTempo)
{
    expectNotes(Ringtone::Parse(u"x:d=4,o=5,b=125:8g5,8a5,4p,2c6"),
                {{67, 0.06}, {69, 0.06}, {std::nullopt, 0.12}, {72, 0.24}});
    expectNotes(Ringtone::Parse(u"x:b=100:c"), {{72, 0.15}});
    // Spaces anywhere in the defaults and notes change nothing; a key given twice takes its last value.
    expectNotes(Ringtone::Parse(u"x: d = 4 , o=5, o=4 , b=125 : 8 g 5, 8a5 "), {{67, 0.06}, {69, 0.06}});
    // Unknown keys are ignored; a key without "=" has the empty value ("o" then gives octave 0).
    expectNotes(Ringtone::Parse(u"x:q=9,o:c"), {{0, 0.125}});
}

TEST(Ringtone, SharpsDotsAndOctavesWhereverTheyStand)
{
    expectNotes(Ringtone::Parse(u"x::c5#,c#5,#c5,c.5,c5.,c15,ce"),
                {{61, 0.125}, {61, 0.125}, {60, 0.125}, {60, 0.1875}, {60, 0.1875}, {60, 0.125}, {76, 0.125}});
    // Without any comma the whole section is one note, whose letter is the last letter in it.
    expectNotes(Ringtone::Parse(u"x::4c5d"), {{62, 0.125}});
}

TEST(Ringtone, NotesWithoutLetterHaveNoPitch)
{
    // An empty piece, a note of digits only and a lone sharp keep their row without a pitch.
    expectNotes(Ringtone::Parse(u"x::c,,8,#,"),
                {{72, 0.125}, {std::nullopt, 0.125}, {std::nullopt, 0.0625}, {std::nullopt, 0.125},
                 {std::nullopt, 0.125}});
}

TEST(Ringtone, ZeroDurationOrTempoLeavesNoDuration)
{
    expectNotes(Ringtone::Parse(u"x:b=0:c"), {{72, std::nullopt}});
    expectNotes(Ringtone::Parse(u"x:b:c"), {{72, std::nullopt}});
    expectNotes(Ringtone::Parse(u"x:d=0:c,2c"), {{72, std::nullopt}, {72, 0.25}});
    expectNotes(Ringtone::Parse(u"x::0c,xc"), {{72, std::nullopt}, {72, std::nullopt}});
}

TEST(Ringtone, OutOfRangeNumbersReachNoCell)
{
    // An octave too large for a whole pitch, a tempo too large to be a number.
    expectNotes(Ringtone::Parse(u"x:o=999999999999:c"), {{std::nullopt, 0.125}});
    const QString hugeTempo = QStringLiteral("x:b=1") + QString(400, u'0') + QStringLiteral(":c");
    const Ringtone::Tune tune = Ringtone::Parse(hugeTempo);
    ASSERT_EQ(tune.Notes.size(), 1u);
    EXPECT_FALSE(tune.Notes[0].Duration.has_value());
    // A fractional default octave gives a pitch whose fraction is dropped.
    expectNotes(Ringtone::Parse(u"x:o=4.1:c"), {{49, 0.125}});
}

TEST(Ringtone, DurationTooLargeToShowIsRefused)
{
    // The tempo 3.3378e-307 gives a whole note ("1") of 1.79759e308 seconds, finite but
    // rounding to 1.798e308 in four figures, past the largest double: its figures are cut,
    // and it shows as 1.797e308, as 3.3385e-307 (1.79721e308) does. A dot takes a shown
    // 1.2e308 past the largest double: no duration.
    const auto tempo = [](const char* digits) { return QStringLiteral("0.") + QString(306, u'0') + QLatin1String(digits); };
    struct Case {
        QString text;
        bool shown;
        std::size_t notes;
    };
    const Case cases[] = {
        {"x:b=" + tempo("33378") + ":1c,1p", true, 2},
        {"x:b=" + tempo("33385") + ":1c,1p", true, 2},
        {"x:b=" + tempo("5") + ":1c.", false, 1},
        {"x:b=" + tempo("5") + ":1c", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.right(20).toStdString());
        const Ringtone::Tune tune = Ringtone::Parse(c.text);
        ASSERT_EQ(tune.Notes.size(), c.notes);
        for (const Ringtone::Note& note : tune.Notes) {
            ASSERT_EQ(note.Duration.has_value(), c.shown);
            if (!note.Duration) continue;
            // The cell text of a kept duration reads back as a number.
            const QString cell = QString::fromStdString(StringRoutines::EasySigFigs(*note.Duration));
            EXPECT_TRUE(CellNumbers::LeadingNumber(cell).has_value()) << cell.toStdString();
        }
        EXPECT_EQ(tune.Notes[0].Pitch, 72); // the pitch stays
    }
}

TEST(Ringtone, EmptyNameAndNameWithSpaces)
{
    EXPECT_EQ(Ringtone::Parse(u"::c").Name, QString());
    EXPECT_EQ(Ringtone::Parse(u" My  Song :d=4:c").Name, QStringLiteral(" My  Song "));
}
