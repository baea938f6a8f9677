// The bivariate plots window on a table given as counts: every curve, band and read-out is
// what the window draws on the table with each row repeated its count times, and each point
// is drawn once, the notice saying so. A row counted 0 lies inside the ranges, so that both
// tables give the plot the same frame.
#include "ScatterWindowHarness.h"

#include "app/CountedTables.h"
#include "model/SheetModel.h"
#include "platform/TestDoubles.h"
#include "windowkit/CountsNote.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const QString kCountedScatterTable = QStringLiteral(
    "X\tY\tn\n1\t2.1\t3\n2\t3.9\t1\n2\t4.4\t7\n3\t6.2\t120\n4\t5\t0\n4.5\t8.8\t2\n5\t9.1\t5\n6\t12.5\t1\n7.25\t13.9\t9\n"
    "8\t16.2\t4\n9.5\t18.8\t2\n10\t21.5\t6\n");

// What one curve draws: its lines of some length (a line joining repeated points draws
// segments of none besides) and the read-outs.
struct CurveDrawn {
    std::vector<LineShape> Lines;
    std::string Alpha, Bandwidth;
};

} // namespace

class ScatterCountsTest : public ScatterTest::ScatterWindowTest {
protected:
    CurveDrawn Drawn()
    {
        CurveDrawn drawn;
        for (const LineShape& line : Lines(80))
            if (line.X != line.X2 || line.Y != line.Y2) drawn.Lines.push_back(line);
        drawn.Alpha = Alpha();
        drawn.Bandwidth = Reach().BandwidthText()->text().toStdString();
        return drawn;
    }
    // Every curve (its bands with it) at two settings of the slider, in one order.
    std::vector<CurveDrawn> EveryCurve(bool counted)
    {
        OpenText(counted ? kCountedScatterTable : CountedTables::Expanded(kCountedScatterTable, false));
        if (counted) EXPECT_EQ(data->ChooseCounts(3), QString());
        Show("Y", "X");
        std::vector<CurveDrawn> drawn;
        for (const double slider : {0.5, 0.2}) {
            Reach().XSlider() = slider;
            for (int curve = 1; curve < Reach().Curve()->count(); ++curve) {
                Reach().Curve()->setCurrentIndex(curve);
                for (int bands = 0; bands < Reach().IntervalsMenu()->count(); ++bands) {
                    if (!Reach().IntervalsMenu()->isEnabled() && bands > 0) break;
                    Reach().IntervalsMenu()->setCurrentIndex(bands);
                    scatter->DrawScatterPlot();
                    EXPECT_TRUE(BesideWait::AllShown());
                    drawn.push_back(Drawn());
                    EXPECT_EQ(scatter->CountsSaid(), counted ? RowsOnceNotice() : QString());
                }
                Reach().IntervalsMenu()->setCurrentIndex(0);
            }
        }
        return drawn;
    }
};

TEST_F(ScatterCountsTest, EveryCurveAndBandIsThatOfTheRepeatedRows)
{
    // The bootstrap's resamples drawn from the same seed in both windows.
    Platform::SequenceRandom uniform({0.3, 0.7, 0.1, 0.9});
    const std::vector<CurveDrawn> repeated = EveryCurve(false);
    uniform.Next = 0;
    const std::vector<CurveDrawn> counted = EveryCurve(true);
    ASSERT_EQ(counted.size(), repeated.size());
    int lines = 0;
    for (std::size_t k = 0; k < counted.size(); ++k) {
        SCOPED_TRACE("drawing " + std::to_string(k) + ": " + repeated[k].Alpha);
        EXPECT_EQ(counted[k].Alpha, repeated[k].Alpha);
        EXPECT_EQ(counted[k].Bandwidth, repeated[k].Bandwidth);
        ASSERT_EQ(counted[k].Lines.size(), repeated[k].Lines.size());
        for (std::size_t i = 0; i < counted[k].Lines.size(); ++i) {
            const LineShape &a = counted[k].Lines[i], &b = repeated[k].Lines[i];
            for (const auto& [mine, theirs] : {std::pair{a.X, b.X}, std::pair{a.Y, b.Y}, std::pair{a.X2, b.X2}, std::pair{a.Y2, b.Y2}})
                EXPECT_NEAR(mine, theirs, 1e-9 * std::max(1.0, std::abs(theirs))) << "line " << i;
            EXPECT_EQ(a.BorderColour, b.BorderColour) << "line " << i;
        }
        lines += static_cast<int>(counted[k].Lines.size());
    }
    EXPECT_GT(lines, 1000);
}
