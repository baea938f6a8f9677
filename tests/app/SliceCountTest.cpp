// A slice of many rows is counted beside the data window: the window thread hands the count
// over and returns, the model stands whole as before the change until the count lands, and
// the Cancel over the data window takes the change back, to be redone. A window following the
// data shows, once the count lands or is cancelled, what the same window opened afresh shows.
#include "AppHarness.h"
#include "WindowCopies.h"

#include "analyses/StatsWindow.h"

#include "common/BesideWait.h"
#include "common/CutWindowAccess.h"
#include "data/CutWindow.h"
#include "numerics/Arrays.h"

#include <QPushButton>
#include <QUndoStack>

#include <algorithm>

using Arrays::At;

namespace {

// 150,000 rows of an identifier of 50,000 values, each three times, a group of 20 (the rows
// of k0 in three of them) and a number: 300,000 categorical cells, past the count beside the
// window.
QByteArray ManyRows()
{
    QByteArray text("Id\tG\tY\n");
    for (int r = 0; r < 150000; ++r)
        text += "k" + QByteArray::number(r % 50000) + "\tg" + QByteArray::number(r / 7 % 20) + '\t' + QByteArray::number(r % 97) + '\n';
    return text;
}

int Inside(const DataModel& model)
{
    return static_cast<int>(std::count(model.Sliced().begin() + 1, model.Sliced().end(), true));
}

} // namespace

using SliceCount = AppHarness;

TEST_F(SliceCount, CountedBesideTheWindowLandsWholeAndACancelTakesTheChangeBack)
{
    OpenFile(QStringLiteral("many.txt"), ManyRows());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Model().Observations(), 150000);
    ASSERT_GE(static_cast<double>(data->Model().Observations()) * UBound(data->Model().CategoricalVariable()),
              DataWindow::CountBesideFrom);
    const int g = data->Model().CategoricalID(QStringLiteral("G"));
    ASSERT_GT(g, 0);

    // Opened, the slice keeps nothing yet: counted beside, listed once landed.
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(data->Slices()), 1);
    CutWindow* slice = data->Slices().back();
    ASSERT_NE(slice, nullptr);
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_FALSE(data->Doc().Counting());
    EXPECT_EQ(Inside(data->Model()), 0);
    CutWindow::Access reach{*slice};
    ASSERT_EQ(reach.Values().Count(), 50000);
    EXPECT_EQ(reach.Texts().front(), QStringLiteral("k0"));

    // Summarize > Statistics follows the data (its first variable, Id).
    auto* stats = OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(BesideWait::AllShown());
    const auto asFresh = [&](const char* when) {
        app.ChangeFrontDataWindow(data);
        auto* fresh = OpenThrough<StatsWindow>("SummariseStatistics");
        ASSERT_NE(fresh, nullptr) << when;
        ASSERT_TRUE(BesideWait::AllShown()) << when;
        EXPECT_EQ(Sweep::Copies(*stats), Sweep::Copies(*fresh)) << when;
        fresh->CloseWindow();
        Sweep::Settle();
    };

    // Ticked while the pool is held: the history holds the change, the model what stood.
    const int steps = data->UndoStack().index();
    {
        BesideWait::HeldSteps held;
        reach.Tick(0);
        ASSERT_TRUE(data->Doc().Counting());
        EXPECT_EQ(data->UndoStack().index(), steps + 1);
        EXPECT_EQ(Inside(data->Model()), 0);
        EXPECT_EQ(data->Model().Groups()[At(g)], 0);
        // The progress and its Cancel show over the data window; the Cancel takes the tick back.
        QPushButton* cancel = nullptr;
        ASSERT_TRUE(BesideWait::Within(60, [&] {
            for (QPushButton* button : data->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Cancel") && button->isVisible()) cancel = button;
            return cancel != nullptr;
        }));
        cancel->click();
        EXPECT_FALSE(data->Doc().Counting());
        EXPECT_EQ(data->UndoStack().index(), steps);
        EXPECT_EQ(data->UndoStack().redoText(), QStringLiteral("Slice"));
        EXPECT_FALSE(reach.Values().Ticked(reach.Values().Number(0)));
        EXPECT_EQ(Inside(data->Model()), 0);
    }
    asFresh("cancelled");

    // Ticked again and counted: the three rows of k0 inside, in three groups of G.
    reach.Tick(0);
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_FALSE(data->Doc().Counting());
    EXPECT_EQ(Inside(data->Model()), 3);
    for (int j : {1, 50001, 100001}) EXPECT_TRUE(data->Model().Sliced()[At(j)]) << j;
    EXPECT_EQ(data->Model().Groups()[At(g)], 3);
    EXPECT_TRUE(reach.Values().Ticked(reach.Values().Number(0)));
    EXPECT_EQ(data->UndoStack().undoText(), QStringLiteral("Slice"));
    asFresh("counted");
}
