// The time plot window coloured by a variable of more levels than a reader can tell apart:
// each tab that draws a group per colour level draws the most frequent levels apart and the
// rest together in grey, says so above its frame, and gathers the groups in one pass over
// the pairs, whatever the number of levels.
#include "TimeWindowHarness.h"

#include "common/BesideWait.h"

#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plots/univariate/Colouring.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>
#include <tuple>

using TimePlotTest::TimeWindowTest;

namespace {

using Rgb = std::tuple<int, int, int>;

Rgb Of(Colour c) { return {c.Red, c.Green, c.Blue}; }

// Rows 1 .. rows: the day, a wavy response and level L(r mod levels) of Id, every level as
// frequent as the next.
QString ManyLevels(int rows, int levels)
{
    QString text = QStringLiteral("Day\tY\tId\n");
    text.reserve(static_cast<qsizetype>(rows) * 24);
    for (int r = 1; r <= rows; ++r)
        text += QStringLiteral("%1\t%2\tL%3\n").arg(r).arg((r * 7919) % 1000).arg(r % levels);
    return text;
}

// The colours of the plot's points, and of its lines other than the axes' black.
struct DrawnColours {
    std::set<Rgb> Points, Lines;
    std::size_t PointCount = 0;
};

DrawnColours ColoursOf(const PlotClass& plot)
{
    DrawnColours drawn;
    for (const Shape& shape : plot.Vectors.Shapes) {
        if (const auto* run = std::get_if<DiscRunShape>(&shape)) {
            for (std::size_t i = 0; i < run->Discs.size(); ++i) drawn.Points.insert(Of(run->Oval(i).FillColour));
            drawn.PointCount += run->Discs.size();
        } else if (const auto* oval = std::get_if<OvalShape>(&shape)) {
            drawn.Points.insert(Of(oval->FillColour));
            ++drawn.PointCount;
        } else if (const auto* lines = std::get_if<LineRunShape>(&shape)) {
            if (!lines->Segments.empty()) drawn.Lines.insert(Of(lines->Line(0).BorderColour));
        } else if (const auto* line = std::get_if<LineShape>(&shape); line && line->BorderColour != Colours::Black) {
            drawn.Lines.insert(Of(line->BorderColour));
        }
    }
    return drawn;
}

} // namespace

TEST_F(TimeWindowTest, ManyColourLevelsDrawTheMostFrequentApartAndTheRestTogetherInGrey)
{
    struct Case {
        int Rows, Levels;
        QString Note; // empty: every level apart
    };
    const Case cases[] = {
        {153, 51, QString()},
        {156, 52, QStringLiteral("The 50 most frequent of 52 levels apart, the other 2 together in grey.")},
        {200000, 100000, QStringLiteral("The 50 most frequent of 100000 levels apart, the other 99950 together in grey.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Levels);
        Open(ManyLevels(c.Rows, c.Levels));
        const auto start = std::chrono::steady_clock::now();
        ColourBy("Id");
        // 200,000 rows are drawn beside the window: each tab's plot once it shows.
        ASSERT_TRUE(BesideWait::AllShown());
        const int apart = Graphs::ListedLevels(c.Levels);
        // The colours a group may take: its level's, or grey for the levels drawn together.
        std::set<Rgb> groupColours, lineColours;
        for (int g = 1; g <= apart; ++g) groupColours.insert(Of(Numerics::GroupColour(g)));
        if (apart < c.Levels) groupColours.insert(Of(Univariate::RestOfLevels));
        for (const Rgb& rgb : groupColours)
            lineColours.insert(Of(Graphs::Lighten(Colour{std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb)})));
        for (const char* tab : {"Time Plot", "Lag", "Correlogram", "Variance Plot"}) {
            SCOPED_TRACE(tab);
            ShowTab(QString::fromLatin1(tab));
            ASSERT_TRUE(BesideWait::AllShown());
            const DrawnColours drawn = ColoursOf(Plot());
            const std::string name = tab;
            if (name == "Time Plot") {
                // Every pair drawn, each group's line through its points.
                EXPECT_EQ(drawn.Points, groupColours);
                EXPECT_EQ(drawn.Lines, lineColours);
                EXPECT_EQ(drawn.PointCount, static_cast<std::size_t>(c.Rows));
            }
            // A group's points in its colour, its lines lightened (the correlogram's in its
            // colour, over the grey zero line); a group of too few values may draw no line.
            std::set<Rgb> correlogram = groupColours;
            correlogram.insert(Of(Graphs::Lighten(Colours::Black)));
            EXPECT_TRUE(std::includes(groupColours.begin(), groupColours.end(), drawn.Points.begin(), drawn.Points.end()));
            const std::set<Rgb>& lines = name == "Correlogram" ? correlogram : lineColours;
            EXPECT_TRUE(std::includes(lines.begin(), lines.end(), drawn.Lines.begin(), drawn.Lines.end()));
            EXPECT_FALSE(drawn.Points.empty() && drawn.Lines.empty());
            bool fits = false;
            EXPECT_EQ(PlotTest::NoteAbove(Plot(), fits), c.Note);
            EXPECT_TRUE(fits);
        }
        std::cout << c.Rows << " rows, " << c.Levels << " levels: coloured and four tabs drawn in "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
        // The Spectrum draws every response as one series: no note.
        ShowTab("Spectrum");
        ASSERT_TRUE(BesideWait::AllShown());
        bool fits = false;
        EXPECT_TRUE(PlotTest::NoteAbove(Plot(), fits).isEmpty());
        window.reset();
        data.reset();
    }
}
