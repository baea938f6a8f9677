// The compare groups window through the application: which tabs fill for two levels and
// for three, what Copy gives, and the rank-sum label after the levels change order.
#include "analyses/CompareGroupsWindow.h"
#include "analyses/OneWayAnalysis.h"
#include "common/DataWindowAccess.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "windowkit/ReportBox.h"

#include "CompareGroupsWindowAccess.h"
#include "DataFixtures.h"
#include "MenuItemsEnabled.h"
#include "QtPrinting.h"
#include "SmallDataSets.h"
#include "app/AppHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// R's sleep data: extra hours of sleep under two drugs, as levels "a" and "b"; and three
// levels in Plant.
QString SleepText()
{
    const double a[] = {0.7, -1.6, -0.2, -1.2, -0.1, 3.4, 3.7, 0.8, 0, 2};
    const double b[] = {1.9, 0.8, 1.1, 0.1, -0.1, 4.4, 5.5, 1.6, 4.6, 3.4};
    QString text = QStringLiteral("Extra\tDrug\tPlant\n");
    for (int i = 0; i < 10; ++i) text += QStringLiteral("%1\ta\t%2\n").arg(a[i]).arg(i < 4 ? "p" : i < 7 ? "q" : "r");
    for (int i = 0; i < 10; ++i) text += QStringLiteral("%1\tb\t%2\n").arg(b[i]).arg(i < 3 ? "p" : i < 6 ? "q" : "r");
    return text;
}

class CompareGroupsWindowTest : public AppHarness {
protected:
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    void Open()
    {
        data = ShowData(AnalysesTest::DataFromText(SleepText()));
        window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
        ASSERT_NE(window.get(), nullptr);
    }
    static void Choose(QComboBox* menu, const QString& text)
    {
        const int i = menu->findText(text, Qt::MatchExactly);
        ASSERT_GE(i, 0) << text.toStdString();
        menu->setCurrentIndex(i);
    }
    QString Copied()
    {
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        return QApplication::clipboard()->text();
    }
    bool TwoSampleOptionsEnabled() const
    {
        return W().DFMenu()->isEnabled() && W().AlternativeMenu()->isEnabled() && W().SumMenu()->isEnabled() &&
               W().TiesMenu()->isEnabled() && W().WAlternativeMenu()->isEnabled();
    }

    // The window's controls and state.
    CompareGroupsWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<CompareGroupsWindow> window;
};

} // namespace

TEST_F(CompareGroupsWindowTest, TwoLevelsFillEveryTab)
{
    Open();
    EXPECT_EQ(window->windowTitle(), "Compare Groups");
    EXPECT_EQ(window->size(), QSize(430, 300));
    EXPECT_EQ(W().VariableMenu()->currentText(), "Extra");
    EXPECT_EQ(W().GroupMenu()->currentText(), "Drug");
    EXPECT_TRUE(TwoSampleOptionsEnabled());
    // Equal counts put b before a. Welch's 17.78 degrees of freedom floored to 17; R:
    // t.test(extra ~ group, sleep) and wilcox.test(exact = FALSE).
    ASSERT_EQ(data->Model().Group()[static_cast<std::size_t>(data->Model().CategoricalID("Drug"))].Name[1], "b");
    EXPECT_EQ(W().ResultsText()->text(),
              "Mean (b - a) = 1.580\nSt Error = 0.8491\ndf = 17\n95% CI  = (-0.2114, 3.371)\n\nT = 1.86\nP = 0.0802\n");
    EXPECT_EQ(W().WilcoxonText()->text(), "b W = 129.5\nE(W) = 105.0\nsd(W) = 13.21\n\nP = 0.0693\n");
    EXPECT_EQ(W().ANOVABox()->CellText(0, 0), "Source");
    EXPECT_EQ(W().ANOVABox()->CellText(1, 0), "Drug");
    EXPECT_EQ(W().ANOVABox()->CellText(1, 1), "1");
    EXPECT_EQ(W().ANOVABox()->CellText(2, 1), "18");
    EXPECT_EQ(W().CIBox()->rowCount(), 2);
    EXPECT_EQ(W().CIBox()->CellText(1, 0), "b - a");
    EXPECT_TRUE(W().KWText()->text().startsWith("H = ")) << W().KWText()->text().toStdString();
    EXPECT_EQ(W().Means().size(), 3u);
    EXPECT_DOUBLE_EQ(W().Means()[1], 2.33);
    EXPECT_DOUBLE_EQ(W().Means()[2], 0.75);
    // Copy on each tab.
    const QString expected[] = {W().ResultsText()->text(), QString(), QString(), W().WilcoxonText()->text(),
                                W().KWText()->text()};
    for (int tab : {0, 3, 4}) {
        W().MethodPanel()->setCurrentIndex(tab);
        EXPECT_EQ(Copied(), expected[tab]) << tab;
    }
    W().MethodPanel()->setCurrentIndex(1);
    EXPECT_TRUE(Copied().startsWith("Source\tdf\tSS\tMS\tF\tP\nDrug\t1\t"));
    EXPECT_TRUE(Copied().endsWith("\n" + W().RSText()->text() + "\n"));
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals+"}));
    W().MethodPanel()->setCurrentIndex(3);
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals-"}));
}

TEST_F(CompareGroupsWindowTest, ThreeLevelsLeaveTheTwoSampleTabs)
{
    Open();
    ASSERT_EQ(W().MethodPanel()->currentIndex(), 0);
    Choose(W().GroupMenu(), "Plant");
    EXPECT_EQ(W().ResultsText()->text(), "The t test compares two groups; Plant has 3.");
    EXPECT_EQ(W().WilcoxonText()->text(), "The rank-sum test compares two groups; Plant has 3.");
    EXPECT_FALSE(W().DFMenu()->isEnabled());
    EXPECT_FALSE(W().SumMenu()->isEnabled());
    EXPECT_TRUE(W().MultipleMenu()->isEnabled());
    EXPECT_EQ(W().MethodPanel()->tabText(W().MethodPanel()->currentIndex()), "ANOVA");
    EXPECT_EQ(W().CIBox()->rowCount(), 4);
    // Levels r, p, q by their counts 7, 7, 6.
    EXPECT_EQ(W().CIBox()->CellText(1, 0), "r - p");
    EXPECT_EQ(W().CIBox()->CellText(3, 0), "p - q");
    // Back to two levels: the options return, without a reason, the tab stays.
    Choose(W().GroupMenu(), "Drug");
    EXPECT_TRUE(TwoSampleOptionsEnabled());
    EXPECT_EQ(W().DFMenu()->toolTip(), "");
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 1);
}

// chickwts' feed has six levels: the t and Wilcoxon pages say why they show no test where the
// result stands (and in Copy), and every greyed two-sample option says it as its tooltip and
// status text.
TEST_F(CompareGroupsWindowTest, SixGroupsSayWhyTheTwoSampleTestsShowNothing)
{
    data = ShowData(AnalysesTest::DataFromText(AnalysesTest::FixtureText("../plots/chickwts.txt")));
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    ASSERT_EQ(W().GroupMenu()->currentText(), "feed");
    EXPECT_EQ(W().ResultsText()->text(), "The t test compares two groups; feed has 6.");
    EXPECT_EQ(W().WilcoxonText()->text(), "The rank-sum test compares two groups; feed has 6.");
    for (QComboBox* option : {W().DFMenu(), W().AlternativeMenu(), W().SumMenu(), W().TiesMenu(), W().WAlternativeMenu()}) {
        EXPECT_FALSE(option->isEnabled());
        EXPECT_EQ(option->toolTip(), "The two-sample tests need 2 groups: feed has 6 levels");
        EXPECT_EQ(option->statusTip(), option->toolTip());
    }
    EXPECT_TRUE(W().MultipleMenu()->isEnabled());
    W().MethodPanel()->setCurrentIndex(0);
    EXPECT_EQ(Copied(), W().ResultsText()->text());
    W().MethodPanel()->setCurrentIndex(3);
    EXPECT_EQ(Copied(), W().WilcoxonText()->text());
    EXPECT_EQ(W().ANOVABox()->CellText(1, 1), "5") << "the analysis of variance of six groups stands";
}

// A group of many levels costs a fill of the rank-sum popup each time it is listed: choosing
// a group lists its levels once, and computing again on the same levels lists nothing.
TEST_F(CompareGroupsWindowTest, ChoosingAGroupListsItsLevelsOnce)
{
    Open();
    QSignalSpy insertions(W().SumMenu()->model(), &QAbstractItemModel::rowsInserted);
    Choose(W().GroupMenu(), "Plant");
    EXPECT_EQ(insertions.count(), 1);
    ASSERT_EQ(W().SumMenu()->count(), 3);
    EXPECT_EQ(W().SumMenu()->currentText(), W().SumMenu()->itemText(0));
    window->CompareGroups();
    EXPECT_EQ(insertions.count(), 1);
    Choose(W().GroupMenu(), "Drug");
    EXPECT_EQ(insertions.count(), 2);
    EXPECT_EQ(W().SumMenu()->count(), 2);
}

TEST_F(CompareGroupsWindowTest, CopyOfTheIntervalsNamesLevelAndMethodAndWithShiftGivesLatexRows)
{
    Open();
    Choose(W().GroupMenu(), "Plant");
    Choose(W().MultipleMenu(), "Tukey");
    W().MethodPanel()->setCurrentIndex(2);
    const QString tab = Copied();
    EXPECT_TRUE(tab.startsWith("Confidence Level: 95% Tukey\nComparison\tEstimate\tCI\t\nr - p\t2.34\t(-0.17, 4.85)\t\n")) << tab.toStdString();
    Platform::FixedKeyboard keyboard;
    keyboard.Held.Shift = true;
    const QString latex = Copied();
    EXPECT_TRUE(latex.startsWith("Confidence Level: 95% Tukey\nComparison & Estimate & CI &  \\\\\n")) << latex.toStdString();
}

TEST_F(CompareGroupsWindowTest, AfterTheLevelsChangeOrderTheRankSumLabelNamesItsSum)
{
    Open();
    Choose(W().SumMenu(), "a");
    ASSERT_EQ(W().WilcoxonText()->text().section('\n', 0, 0), "a W = 80.5");
    // The levels swap places, as the order sheet leaves them, and the change is broadcast.
    const int g = data->Model().CategoricalID("Drug");
    std::vector<QString> labels = data->Model().Group()[static_cast<std::size_t>(g)].Name;
    std::swap(labels[1], labels[2]);
    std::vector<int> newLevel(labels.size());
    for (std::size_t k = 1; k < newLevel.size(); ++k) newLevel[k] = static_cast<int>(k);
    std::swap(newLevel[1], newLevel[2]);
    data->ReorderLevels(g, newLevel, labels);
    data->UpdateChildren();
    EXPECT_EQ(W().SumMenu()->itemText(0), "a");
    EXPECT_EQ(W().SumMenu()->currentText(), "a");
    EXPECT_EQ(W().WilcoxonText()->text().section('\n', 0, 0), "a W = 80.5");
    EXPECT_TRUE(W().ResultsText()->text().startsWith("Mean (a - b) = -1.580\n"));
}

// Two group variables under one heading: each item reaches its own variable, not the first
// of that name.
TEST_F(CompareGroupsWindowTest, EachGroupItemReachesItsOwnVariableUnderOneHeading)
{
    QString text = SleepText();
    text.replace(QStringLiteral("Plant\n"), QStringLiteral("Drug\n"));
    data = ShowData(AnalysesTest::DataFromText(text));
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    ASSERT_EQ(W().GroupMenu()->count(), 2);
    const struct {
        int Item;
        QStringList Levels;
        int IntervalRows; // the heading and one row per pair of levels
    } cases[] = {{1, {"r", "p", "q"}, 4}, {0, {"b", "a"}, 2}};
    for (const auto& c : cases) {
        W().GroupMenu()->setCurrentIndex(c.Item);
        ASSERT_EQ(W().GroupMenu()->currentText(), "Drug");
        QStringList listed;
        for (int i = 0; i < W().SumMenu()->count(); ++i) listed << W().SumMenu()->itemText(i);
        EXPECT_EQ(listed, c.Levels) << c.Item;
        EXPECT_EQ(W().CIBox()->rowCount(), c.IntervalRows) << c.Item;
        EXPECT_EQ(TwoSampleOptionsEnabled(), c.Levels.size() == 2) << c.Item;
    }
}

TEST_F(CompareGroupsWindowTest, ALevelWithOneValueIsNamed)
{
    data = ShowData(AnalysesTest::DataFromText(QStringLiteral("Y\tG\n1\tx\n2\ty\n3\ty\n")));
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    EXPECT_EQ(W().ResultsText()->text(), "Only 1 observation in x");
    EXPECT_EQ(W().ANOVABox()->rowCount(), 4);
}

TEST_F(CompareGroupsWindowTest, ARunStoppedByTheGuardEmptiesEveryOneWayResult)
{
    data = ShowData(AnalysesTest::DataFromText(QStringLiteral("Y\tG\n1\tx\n2\ty\n")));
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    EXPECT_EQ(W().ANOVABox()->rowCount(), 0);
    EXPECT_EQ(W().CIBox()->rowCount(), 0);
    EXPECT_EQ(W().RSText()->text(), "");
    EXPECT_EQ(W().KWText()->text(), "");
}

namespace {

// 402 rows k = 0 .. 401: Y = ((37 k) mod 101) / 10, Many of 201 levels (two values each),
// Few of three; make-many-groups-reference.R writes R's results on the same rows.
QString ManyGroupsText()
{
    QString text = QStringLiteral("Y\tMany\tFew\n");
    for (int k = 0; k <= 401; ++k)
        text += QStringLiteral("%1\tm%2\tf%3\n").arg(((37 * k) % 101) / 10.0).arg(k % 201 + 1).arg(k % 3 + 1);
    return text;
}

double Reference(const char* kind, const char* name, int column)
{
    for (const QStringList& row : AnalysesTest::ReferenceRows("many-groups-reference.txt"))
        if (row.value(0) == QLatin1String(kind) && row.value(1) == QLatin1String(name)) return row.value(column).toDouble();
    ADD_FAILURE() << kind << " " << name;
    return 0;
}

} // namespace

TEST_F(CompareGroupsWindowTest, TwoHundredAndOneGroupsListEveryPairAndTheRestShowsAsRHasIt)
{
    data = ShowData(AnalysesTest::DataFromText(ManyGroupsText()));
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    struct Case {
        const char* group;
        int levels;
        int listRows; // the intervals list
    };
    for (const Case c : {Case{"Many", 201, 20101}, Case{"Few", 3, 4}, Case{"Many", 201, 20101}}) {
        Choose(W().GroupMenu(), QString::fromLatin1(c.group));
        EXPECT_EQ(W().CIBox()->rowCount(), c.listRows) << c.group;
        EXPECT_EQ(W().CIBox()->CellText(0, 0), "Comparison");
        EXPECT_EQ(W().CIBox()->CellText(1, 0).count(QStringLiteral(" - ")), 1);
        EXPECT_EQ(W().CIBox()->CellText(c.listRows - 1, 0).count(QStringLiteral(" - ")), 1) << c.group;
        // The analysis of variance and the Kruskal-Wallis test, as R has them.
        EXPECT_EQ(W().ANOVABox()->rowCount(), 4) << c.group;
        const std::string name = c.levels > 3 ? "many" : "few";
        const auto samples = Extraction::NumericalByLevel(data->Model(), data->Model().ContinuousID("Y"),
                                                          data->Model().CategoricalID(c.group), QString());
        ASSERT_EQ(UBound(samples), c.levels);
        const Inference::OneWayAnova anova = Inference::OneWayAnalysis(samples);
        EXPECT_NEAR(anova.SSB, Reference("anova", name.c_str(), 2), 1e-12 * Reference("anova", name.c_str(), 2));
        EXPECT_NEAR(anova.SSE, Reference("anova", name.c_str(), 3), 1e-12 * Reference("anova", name.c_str(), 3));
        EXPECT_NEAR(anova.F, Reference("anova", name.c_str(), 4), 1e-11 * Reference("anova", name.c_str(), 4));
        // H is a difference of sums of squared ranks near 1e7: its digits are absolute.
        EXPECT_NEAR(Inference::KruskalWallisTest(samples).H, Reference("kruskal", name.c_str(), 2),
                    1e-12 * std::max(1.0, Reference("kruskal", name.c_str(), 2)));
        EXPECT_TRUE(W().KWText()->text().startsWith("H = ")) << c.group;
    }
}

// Opening lists the first group's levels in the rank-sum popup once (a fill of 500,000
// levels takes 0.15 s), every level of it, the first chosen.
TEST_F(CompareGroupsWindowTest, OpeningListsTheRankSumLevelsOnce)
{
    data = ShowData(AnalysesTest::DataFromText(SleepText()));
    CompareGroupsWindow opened(*data);
    CompareGroupsWindow::Access w{opened};
    QSignalSpy insertions(w.SumMenu()->model(), &QAbstractItemModel::rowsInserted);
    opened.Open();
    EXPECT_EQ(insertions.count(), 1);
    ASSERT_EQ(w.GroupMenu()->currentText(), "Drug");
    // In level order: the model's codes, which follow the counts, not the file.
    const auto& levels = data->Model().Group()[1].Name;
    ASSERT_EQ(w.SumMenu()->count(), 2);
    QStringList listed{w.SumMenu()->itemText(0), w.SumMenu()->itemText(1)};
    EXPECT_EQ(listed, QStringList({levels[1], levels[2]}));
    listed.sort();
    EXPECT_EQ(listed, QStringList({"a", "b"}));
    EXPECT_EQ(w.SumMenu()->currentIndex(), 0);
}

// Opening computes once: its one extraction walks the 20 rows, and the activation that shows
// the new window computes nothing more.
TEST_F(CompareGroupsWindowTest, OpeningWalksTheRowsOnce)
{
    data = ShowData(AnalysesTest::DataFromText(SleepText()));
    const long long before = Extraction::WalkedRows.load();
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(W().KWText()->text().isEmpty());
    EXPECT_EQ(Extraction::WalkedRows.load() - before, 20);
}

TEST_F(CompareGroupsWindowTest, AReturnToTheFrontRecomputesOnlyAfterTheDataChanged)
{
    Open();
    window->Event_Activate();
    const QString kw = W().KWText()->text();
    ASSERT_FALSE(kw.isEmpty());
    // A mark the next computation would overwrite.
    W().KWText()->setText(QStringLiteral("mark"));
    window->Event_Activate();
    EXPECT_EQ(W().KWText()->text(), "mark");
    // After an edit the next activation recomputes.
    DataWindow::Access{*data}.Retype(); // a change the window has not been told of
    window->Event_Activate();
    EXPECT_EQ(W().KWText()->text(), kw);
    // A broadcast recomputes at once after a change, and not without one.
    W().KWText()->setText(QStringLiteral("mark"));
    data->UpdateChildren();
    EXPECT_EQ(W().KWText()->text(), "mark");
    DataWindow::Access{*data}.Retype(); // a change the window has not been told of
    data->UpdateChildren();
    EXPECT_EQ(W().KWText()->text(), kw);
}

// A group that Edit > Types made numeric leaves no result under its name: every page is
// cleared and the table says why, as a window opened afresh no longer offers it.
TEST_F(CompareGroupsWindowTest, AGroupNoLongerCategoricalLeavesNoResult)
{
    data = ShowData(AnalysesTest::DataFromText(AnalysesTest::D1()));
    data->TreatColumnAs(6, true);
    data->TypesChanged();
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    Choose(W().VariableMenu(), QStringLiteral("x"));
    Choose(W().GroupMenu(), QStringLiteral("n"));
    ASSERT_FALSE(W().ResultsText()->text().isEmpty());
    ASSERT_GT(W().CIBox()->rowCount(), 0);
    data->TreatColumnAs(6, false);
    data->TypesChanged();
    DataWindow::Access{*data}.Edit(0, 3, QStringLiteral("13.1"));
    window->Event_Activate();
    for (const QLabel* text : {W().ResultsText(), W().WilcoxonText(), W().KWText()}) EXPECT_EQ(text->text(), "");
    ASSERT_EQ(W().ANOVABox()->rowCount(), 1);
    EXPECT_EQ(W().ANOVABox()->CellText(0, 0), "n is not a categorical variable now.");
    EXPECT_EQ(W().CIBox()->rowCount(), 0);
    EXPECT_EQ(W().RSText()->text(), "R-Square:");
}

// 2,000 groups of two values each list their 1,999,000 pairs, under each of the three
// multipliers.
TEST_F(CompareGroupsWindowTest, TwoThousandGroupsListEveryPair)
{
    QString text = QStringLiteral("Y\tG\n");
    for (int k = 0; k < 4000; ++k) text += QStringLiteral("%1\tg%2\n").arg((37 * k) % 101).arg(k % 2000 + 1);
    data = ShowData(AnalysesTest::DataFromText(text));
    window = OpenThrough<CompareGroupsWindow>("AnalyseCompareGroups");
    ASSERT_NE(window.get(), nullptr);
    Choose(W().GroupMenu(), QStringLiteral("G"));
    for (const char* multiplier : {"Individual", "Bonferroni", "Tukey"}) {
        Choose(W().MultipleMenu(), QString::fromLatin1(multiplier));
        EXPECT_EQ(W().CIBox()->rowCount(), 1 + 1999000) << multiplier;
        EXPECT_TRUE(W().CIBox()->CellText(1999000, 2).startsWith(u'(')) << multiplier;
    }
}
