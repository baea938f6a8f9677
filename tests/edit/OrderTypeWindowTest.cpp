#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "edit/OrderWindow.h"
#include "edit/TypeWindow.h"

#include "EditHarness.h"
#include "OrderWindowAccess.h"
#include "TypeWindowAccess.h"
#include "analyses/StatsWindow.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QListView>
#include <QListWidget>

using namespace EditTest;

namespace {

class OrderWindowTest : public OneSheetTest<OrderWindow> {
protected:
    OrderWindowTest() : OneSheetTest("EditOrder") {}
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < Reach().Levels().Count(); ++r) rows.push_back(Reach().Levels().Text(r).toStdString());
        return rows;
    }
    void LastToTop() const { ASSERT_TRUE(Reach().LastToTop()); }
    std::vector<int> Codes(int v) const { return {data->Model().Code()[At(v)].begin() + 1, data->Model().Code()[At(v)].end()}; }
};

TEST_F(OrderWindowTest, OffersTheCategoriesAndRecodesToTheDraggedOrder)
{
    // Dose has few values: categorical too, but treated as continuous, so not offered.
    const std::vector<QString> colours = {"B", "A", "C", "", "A"};
    Show(QStringLiteral("Colour\tDose\nB\t1\nA\t2\nC\t1\n\t2\nA\t1\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Change Order"));
    EXPECT_EQ(sheet->size(), QSize(260, 300));
    EXPECT_EQ(Items(Reach().VariableMenu()), (std::vector<std::string>{"Colour"}));
    const int v = data->Model().CategoricalID(QStringLiteral("Colour"));
    // Each observation's code is the row of its label in the list, from 1; 0 when empty.
    auto codesOf = [&](const std::vector<std::string>& order) {
        std::vector<int> codes;
        for (const QString& colour : colours)
            codes.push_back(colour.isEmpty() ? 0 : static_cast<int>(std::find(order.begin(), order.end(), colour.toStdString()) - order.begin()) + 1);
        return codes;
    };
    const std::vector<std::string> before = Rows();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(Codes(v), codesOf(before));

    // Cancel after a drag changes nothing.
    LastToTop();
    Buttons().CancelButton()->click();
    Settle();
    EXPECT_EQ(Codes(v), codesOf(before));

    auto* stats = OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(Open(), nullptr);
    LastToTop();
    const std::vector<std::string> after = {before[2], before[0], before[1]};
    EXPECT_EQ(Rows(), after);
    Buttons().ActionButton()->click();
    Settle();
    std::vector<std::string> labels;
    for (int k = 1; k <= 3; ++k) labels.push_back(data->Model().Group()[At(v)].Name[At(k)].toStdString());
    EXPECT_EQ(labels, after);
    EXPECT_EQ(Codes(v), codesOf(after));
    EXPECT_EQ(data->Children()[At(stats->ChildID())].data(), stats);
}

// A variable of many levels lists at once: the list reads the texts of the rows it shows,
// not one per level; a move and Change renumber every level as before.
TEST_F(OrderWindowTest, ManyLevelsListAtOnceAndStillReorder)
{
    constexpr int kLevels = 20000;
    QString text = QStringLiteral("Id\n");
    for (int r = 0; r < 2 * kLevels; ++r) text += QStringLiteral("ID%1\n").arg(r % kLevels);
    Show(text);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Reach().Levels().Count(), kLevels);
    EXPECT_LE(Reach().Levels().TextsRead(), 2000);
    const int v = data->Model().CategoricalID(QStringLiteral("Id"));
    const std::vector<std::string> before = Rows();
    LastToTop();
    Buttons().ActionButton()->click();
    Settle();
    // The last level is now level 1; every other level moved down by one.
    const std::vector<int> codes = Codes(v);
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(2 * kLevels));
    for (int r = 0; r < 2 * kLevels; ++r) {
        const std::string label = QStringLiteral("ID%1").arg(r % kLevels).toStdString();
        const int old = static_cast<int>(std::find(before.begin(), before.end(), label) - before.begin()) + 1;
        ASSERT_EQ(codes[static_cast<std::size_t>(r)], old == kLevels ? 1 : old + 1) << r;
    }
    EXPECT_EQ(data->Model().Group()[At(v)].Name[1].toStdString(), before.back());
}

// Levels too long for the designed list: the list widens to show the longest whole, as
// the other lists do, and the window with it, the list still inside the window.
TEST_F(OrderWindowTest, TheListWidensToItsLongestLevelInsideTheWindow)
{
    const QString longest = QStringLiteral("A_level_named_at_such_length_that_the_designed_list_cuts_it");
    Show(QStringLiteral("Level\n") + longest + QStringLiteral("\nshort\n") + longest + QStringLiteral("\nshort\n"));
    ASSERT_NE(Open(), nullptr);
    Settle();
    const QListView& list = *Reach().ValuesBox();
    const double needed = QFontMetricsF(list.font()).horizontalAdvance(longest);
    EXPECT_GE(list.viewport()->width(), needed);
    EXPECT_LE(list.geometry().right(), sheet->width());
}

class TypeWindowTest : public OneSheetTest<TypeWindow> {
protected:
    TypeWindowTest() : OneSheetTest("EditTypes") {}
};

// Thirty rows: a name, codes 1 to 4, and a third column of many values or of the codes
// 5 and 6.
QString ThirtyRowsOfCodes(const QString& headings = QStringLiteral("Name\tCode\tSize"), bool fewInThird = false)
{
    QString text = headings + u'\n';
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("n%1\t%2\t%3\n").arg(i % 3).arg(1 + i % 4).arg(fewInThird ? 5 + i % 2 : 100 + i * 7);
    return text;
}

TEST_F(TypeWindowTest, MovesAOneToFourColumnBetweenTheMenusUntilItIsWrittenAnew)
{
    Show(ThirtyRowsOfCodes());
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Change Type"));
    // Text columns and numbers with many values are not listed.
    ASSERT_EQ(Reach().VariablesBox()->count(), 1);
    EXPECT_EQ(Reach().VariablesBox()->item(0)->text(), QStringLiteral("Code"));
    EXPECT_EQ(Reach().VariablesBox()->item(0)->checkState(), Qt::Unchecked);
    Reach().VariablesBox()->item(0)->setCheckState(Qt::Checked);
    Buttons().CancelButton()->click();
    Settle();
    EXPECT_FALSE(data->Model().IsCategorical(QStringLiteral("Code")));

    auto* stats = OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_NE(stats, nullptr);
    stats->Event_Activate();
    ASSERT_TRUE(stats->ShowsCurrentData());
    ASSERT_NE(Open(), nullptr);
    Reach().VariablesBox()->item(0)->setCheckState(Qt::Checked);
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_TRUE(data->Model().IsCategorical(QStringLiteral("Code")));
    EXPECT_FALSE(data->Model().IsContinuous(QStringLiteral("Code")));
    // The statistics window behind derives again when it comes to the front.
    EXPECT_FALSE(stats->ShowsCurrentData());
    stats->Event_Activate();
    EXPECT_TRUE(stats->ShowsCurrentData());
    QComboBox continuous;
    data->AddContinuousMenu(&continuous);
    EXPECT_EQ(Items(&continuous), (std::vector<std::string>{"Size"}));
    QComboBox categorical;
    data->AddNonIndexMenu(&categorical);
    EXPECT_EQ(Items(&categorical), (std::vector<std::string>{"Name", "Code"}));

    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Reach().VariablesBox()->item(0)->checkState(), Qt::Checked);
    Reach().VariablesBox()->item(0)->setCheckState(Qt::Unchecked);
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_FALSE(data->Model().IsCategorical(QStringLiteral("Code")));
    EXPECT_TRUE(data->Model().IsContinuous(QStringLiteral("Code")));

    // A reclassification keeps the type chosen; only the column written anew is judged
    // afresh, by its cells.
    ASSERT_NE(Open(), nullptr);
    Reach().VariablesBox()->item(0)->setCheckState(Qt::Checked);
    Buttons().ActionButton()->click();
    Settle();
    const int size = data->Model().VariableID(QStringLiteral("Size")) - 1;
    DataWindow::Access{*data}.Write(0, size, data->Model().Sheet()->Cell(0, size));
    EXPECT_TRUE(data->Model().IsCategorical(QStringLiteral("Code")));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Reach().VariablesBox()->item(0)->checkState(), Qt::Checked);
    Buttons().CancelButton()->click();
    Settle();
    const int code = data->Model().VariableID(QStringLiteral("Code")) - 1;
    std::vector<QString> cells;
    for (const std::string& cell : Column(code)) cells.push_back(QString::fromStdString(cell));
    ColumnWriter::WriteAt(*data, code, cells);
    EXPECT_FALSE(data->Model().IsCategorical(QStringLiteral("Code")));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Reach().VariablesBox()->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(TypeWindowTest, TwoColumnsOfOneHeadingChangeApart)
{
    Show(ThirtyRowsOfCodes(QStringLiteral("Name\tDose\tDose"), true));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Reach().VariablesBox()->count(), 2);
    Reach().VariablesBox()->item(1)->setCheckState(Qt::Checked);
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_FALSE(data->Model().TreatAsCategorical()[At(data->Model().CategoricalOfColumn(2))]);
    EXPECT_TRUE(data->Model().TreatAsContinuous()[At(data->Model().NumericOfColumn(2))]);
    EXPECT_TRUE(data->Model().TreatAsCategorical()[At(data->Model().CategoricalOfColumn(3))]);
    EXPECT_FALSE(data->Model().TreatAsContinuous()[At(data->Model().NumericOfColumn(3))]);
}

// npk's block has six codes in 24 rows, more than one per five rows: the sheet lists the
// 0/1 factors and says why block and yield are not listed.
TEST_F(TypeWindowTest, SaysWhyANumericVariableIsLeftOut)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/edit/npk.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Show(QString::fromUtf8(file.readAll()));
    ASSERT_NE(Open(), nullptr);
    std::vector<std::string> listed;
    for (int r = 0; r < Reach().VariablesBox()->count(); ++r) listed.push_back(Reach().VariablesBox()->item(r)->text().toStdString());
    EXPECT_EQ(listed, (std::vector<std::string>{"N", "P", "K"}));
    EXPECT_EQ(Reach().LeftOut()->text(),
              QStringLiteral("A numeric variable is listed when it has at most one distinct value per five rows: at most 4 "
                             "in these 24 rows. Left out: block (6 values), yield (21 values)."));
    EXPECT_TRUE(Reach().LeftOut()->isVisible());
}

// A missing-value marker ("NA", "?") is no value to the rule, so the count beside a left-out
// variable leaves the markers out too: N has three values. (B, of two, is listed.)
TEST_F(TypeWindowTest, CountsTheValuesOfALeftOutVariableAsTheRuleDoes)
{
    Show(QStringLiteral("N\tB\n1\t0\n2\t1\n3\t0\nNA\t1\n?\t0\n1\t1\n2\t0\n3\t1\nNA\t0\n1\t1\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Reach().LeftOut()->text().toStdString(),
              "A numeric variable is listed when it has at most one distinct value per five rows: at most 2 "
              "in these 10 rows. Left out: N (3 values).");
}

} // namespace
