// The effects plot of chickwts against R (make-effects-reference.R): the level means that
// the markers stand at, and the half-lengths of the drawn "Individual", "Pooled" and
// "HSD/2" bars at 90%, 95% and 99%.
#include "EffectsHarness.h"
#include "common/DataWindowAccess.h"

#include <cmath>
#include <map>

namespace {

// Each test draws the feeds on the Effects tab, turns pixel rows of the recorded shapes back into
// data units with Value, and compares them with rows of the reference table. Slots need not follow
// the table's row order, so SlotLevels links the two: the name in slot i picks the expected number
// for the i-th marker or bar.
class EffectsReferenceTest : public EffectsWindowHarness {
protected:
    std::vector<QStringList> Reference() const
    {
        return AnalysesTest::ReferenceRows("../plots/effects/effects-reference.txt");
    }
};

TEST_F(EffectsReferenceTest, MarkersStandAtTheLevelMeans)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    std::map<QString, double> means;
    for (const QStringList& row : Reference())
        if (row[0] == u"level") means[row[1]] = row[3].toDouble();
    const std::vector<QString> levels = SlotLevels(QStringLiteral("feed"));
    const std::vector<EffectsTest::Disc> markers = Discs(100);
    ASSERT_EQ(levels.size(), 6u);
    // Six markers under the bars and the same six over them; a wrong count stops the test before
    // markers[i + 6] could run out of range.
    ASSERT_EQ(markers.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(Value(markers[i].Y), means.at(levels[i]), 1e-9 * means.at(levels[i])) << levels[i].toStdString();
        EXPECT_EQ(markers[i].Y, markers[i + 6].Y); // drawn again over the bars
    }
}

TEST_F(EffectsReferenceTest, BarsHaveRsHalfLengthsAtEveryConfidenceLevel)
{
    Open(EffectsTest::Chickwts());
    ShowEffects();
    struct Kind {
        const char* item;
        int column;
        double relative; // the studentized range quantile is good to about 1e-4
    };
    // Columns count from 0 in a "bars" row: tag, alpha, level name, then one half-length per kind.
    const Kind kinds[] = {{"Individual", 3, 1e-9}, {"Pooled", 4, 1e-9}, {"HSD/2", 5, 2e-4}};
    const std::pair<int, double> levels[] = {{90, 0.10}, {95, 0.05}, {99, 0.01}};
    for (const auto& [level, alpha] : levels) {
        DataWindow::Access{*data}.ConfidenceLevel() = level;
        data->UpdateChildren();
        for (const Kind& kind : kinds) {
            ChooseBars(kind.item);
            window->DrawPlot();
            std::map<QString, double> expected;
            // Alpha is parsed from text, so it is matched within 1e-12, far less than the 0.04
            // between the closest two alphas.
            for (const QStringList& row : Reference())
                if (row[0] == u"bars" && std::fabs(row[1].toDouble() - alpha) < 1e-12)
                    expected[row[2]] = row[static_cast<qsizetype>(kind.column)].toDouble();
            const std::vector<QString> shown = SlotLevels(QStringLiteral("feed"));
            const std::vector<LineShape> bars = Bars();
            ASSERT_EQ(bars.size(), 6u) << kind.item << " " << level;
            for (std::size_t i = 0; i < 6; ++i) {
                // The drawn line spans both halves of the bar: ends at 240 and 300 give h = 30.
                const double h = std::fabs(Value(bars[i].Y) - Value(bars[i].Y2)) / 2;
                const double r = expected.at(shown[i]);
                EXPECT_NEAR(h, r, kind.relative * r) << kind.item << " " << level << " " << shown[i].toStdString();
            }
        }
    }
}

} // namespace
