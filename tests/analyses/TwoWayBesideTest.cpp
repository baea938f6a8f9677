// The two-way tables and two-way ANOVA windows on data large enough to be tabulated beside the
// window: an edit while a tabulation runs tabulates again, the table of the data before never
// shows, and the table shown is the one a window opened afresh on the edited data shows.
#include "analyses/ChiSquareWindow.h"
#include "analyses/TwoWayAnovaWindow.h"
#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "beside/BesideWork.h"
#include "windowkit/SnapshotWork.h"

#include "AnalysisWindowHarness.h"
#include "ChiSquareWindowAccess.h"
#include "ControlReading.h"
#include "TwoWayAnovaWindowAccess.h"

#include <QAbstractItemModel>

#include <gtest/gtest.h>

#include <algorithm>

using AnalysesTest::Grid;
using BesideWait::WorkEnds;

namespace {

constexpr int kRows = 60000;
static_assert(kRows >= SnapshotWork::BesideRows);

// R (a or b) by G (x, y or z), each pairing on 10,000 rows (a balanced design), with a
// number Y, from the row number; the first row is a and x.
QString TwoFactors()
{
    QString text = QStringLiteral("R\tG\tY\n");
    for (int i = 0; i < kRows; ++i)
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(QLatin1String(i / 3 % 2 ? "b" : "a"), QString(QChar(u'x' + i % 3)))
                    .arg(i % 11 + (i % 3) * 2);
    return text;
}

bool Holds(const std::vector<std::string>& grid, const std::string& text)
{
    return std::find(grid.begin(), grid.end(), text) != grid.end();
}

class ChiSquareBesideTest : public AnalysisWindowHarness<ChiSquareWindow> {
protected:
    ChiSquareBesideTest() : AnalysisWindowHarness("AnalyseChiSquare") {}
};

class TwoWayAnovaBesideTest : public AnalysisWindowHarness<TwoWayAnovaWindow> {
protected:
    TwoWayAnovaBesideTest() : AnalysisWindowHarness("AnalyseTwoWayANOVA") {}
};

} // namespace

TEST_F(ChiSquareBesideTest, ACellTypedWhileATableIsCountedCountsAgainAndOnlyTheNewTableShows)
{
    OpenText(TwoFactors());
    ASSERT_TRUE(WorkEnds(*W().Working()));
    const std::vector<std::string> before = Grid(*W().StatsBox());
    // Every pairing of levels on 10,000 rows: independent to the last digit.
    ASSERT_TRUE(Holds(before, "Chi-Square|0||")) << ::testing::PrintToString(before);

    // Every table shown replaces the whole of the one before.
    int tablesShown = 0;
    QObject::connect(W().StatsBox()->model(), &QAbstractItemModel::modelReset, window.get(), [&] { ++tablesShown; });
    BesideWork::HoldSteps(true);
    window->ShowResults(); // the same table, counted again: it never arrives
    ASSERT_TRUE(W().Working()->Running()) << "a table of " << kRows << " rows is counted beside the window";
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("b"));
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(WorkEnds(*W().Working()));
    const std::vector<std::string> after = Grid(*W().StatsBox());
    // a by x 9,999 and b by x 10,001: the sum of (O - E)^2 / E over the six cells is 2/15000.
    EXPECT_TRUE(Holds(after, "Chi-Square|0.0001333||")) << ::testing::PrintToString(after);
    EXPECT_EQ(tablesShown, 1) << "the table of the data before the edit showed first";

    WindowHandle<ChiSquareWindow> fresh;
    fresh = OpenThrough<ChiSquareWindow>("AnalyseChiSquare");
    ChiSquareWindow::Access other{*fresh};
    ASSERT_TRUE(WorkEnds(*other.Working()));
    EXPECT_EQ(Grid(*other.StatsBox()), after);
}

TEST_F(TwoWayAnovaBesideTest, ACellTypedWhileTheTableIsComputedComputesAgainAsAFreshWindowDoes)
{
    OpenText(TwoFactors());
    ASSERT_TRUE(WorkEnds(*W().Working()));
    const std::vector<std::string> before = Grid(*W().ANOVABox());
    BesideWork::HoldSteps(true);
    window->TwoWayAnova();
    ASSERT_TRUE(W().Working()->Running());
    DataWindow::Access{*data}.Edit(0, 2, QStringLiteral("1000"));
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(WorkEnds(*W().Working()));
    const std::vector<std::string> after = Grid(*W().ANOVABox());
    EXPECT_NE(after, before);

    WindowHandle<TwoWayAnovaWindow> fresh;
    fresh = OpenThrough<TwoWayAnovaWindow>("AnalyseTwoWayANOVA");
    TwoWayAnovaWindow::Access other{*fresh};
    ASSERT_TRUE(WorkEnds(*other.Working()));
    EXPECT_EQ(Grid(*other.ANOVABox()), after);
}
