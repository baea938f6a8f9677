// The compare groups window through the application: which tabs fill for two levels and
// for three, what Copy gives, and the rank-sum label after the levels change order.
#include "analyses/CompareGroupsWindow.h"
#include "common/DataWindowAccess.h"
#include "windowkit/ReportBox.h"

#include "CompareGroupsWindowAccess.h"
#include "DataFixtures.h"
#include "MenuItemsEnabled.h"
#include "QtPrinting.h"
#include "app/AppHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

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
        EXPECT_TRUE(window->MenuAction(QStringLiteral("EditCopy")));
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
    ASSERT_EQ(data->Model().Group[static_cast<std::size_t>(data->Model().CategoricalID("Drug"))].Name[1], "b");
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
    EXPECT_EQ(W().ResultsText()->text(), "");
    EXPECT_EQ(W().WilcoxonText()->text(), "");
    EXPECT_FALSE(W().DFMenu()->isEnabled());
    EXPECT_FALSE(W().SumMenu()->isEnabled());
    EXPECT_TRUE(W().MultipleMenu()->isEnabled());
    EXPECT_EQ(W().MethodPanel()->tabText(W().MethodPanel()->currentIndex()), "ANOVA");
    EXPECT_EQ(W().CIBox()->rowCount(), 4);
    // Levels r, p, q by their counts 7, 7, 6.
    EXPECT_EQ(W().CIBox()->CellText(1, 0), "r - p");
    EXPECT_EQ(W().CIBox()->CellText(3, 0), "p - q");
    // Back to two levels: the options return, the tab stays.
    Choose(W().GroupMenu(), "Drug");
    EXPECT_TRUE(TwoSampleOptionsEnabled());
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 1);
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
    const auto g = static_cast<std::size_t>(data->Model().CategoricalID("Drug"));
    std::swap(DataWindow::Access{*data}.Model().Group[g].Name[1], DataWindow::Access{*data}.Model().Group[g].Name[2]);
    for (int& code : DataWindow::Access{*data}.Model().Code[g])
        if (code == 1 || code == 2) code = 3 - code;
    data->UpdateChildren();
    EXPECT_EQ(W().SumMenu()->itemText(0), "a");
    EXPECT_EQ(W().SumMenu()->currentText(), "a");
    EXPECT_EQ(W().WilcoxonText()->text().section('\n', 0, 0), "a W = 80.5");
    EXPECT_TRUE(W().ResultsText()->text().startsWith("Mean (a - b) = -1.580\n"));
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
