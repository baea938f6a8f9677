// The two-way ANOVA window through the application: its opening choices and size, the
// worked table by factor types, "Unbalanced" with what it needs and a design without
// replication, Copy, a refresh on activation only when the data window flagged a change, and
// a pairing of too many cells refused with its sizes.
#include "analyses/TwoWayAnovaWindow.h"
#include "common/DataWindowAccess.h"
#include "windowkit/ReportBox.h"

#include "DataFixtures.h"
#include "MenuItemsEnabled.h"
#include "QtPrinting.h"
#include "TwoWayAnovaWindowAccess.h"
#include "app/AppHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The worked 2x2 design with two observations per cell in Y; Z holds one observation per
// cell (the second of each pair missing); W's second level holds only the last observation.
QString WorkedText()
{
    return QStringLiteral("Y\tDose\tDiet\tZ\tW\n"
                          "3\tlow\tA\t3\tu\n5\tlow\tA\t\tu\n"
                          "4\tlow\tB\t4\tu\n6\tlow\tB\t\tu\n"
                          "7\thigh\tA\t7\tu\n9\thigh\tA\t\tu\n"
                          "10\thigh\tB\t10\tu\n14\thigh\tB\t\tv\n");
}

class TwoWayAnovaWindowTest : public AppHarness {
protected:
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    void Open(const QString& text)
    {
        data = ShowData(AnalysesTest::DataFromText(text));
        window = OpenThrough<TwoWayAnovaWindow>("AnalyseTwoWayANOVA");
        ASSERT_NE(window.get(), nullptr);
    }
    static void Choose(QComboBox* menu, const QString& text)
    {
        const int i = menu->findText(text, Qt::MatchExactly);
        ASSERT_GE(i, 0) << text.toStdString();
        menu->setCurrentIndex(i);
    }
    QString Row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c) cells << W().ANOVABox()->CellText(r, c);
        while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
        return cells.join(u'|');
    }
    QString FactorRow(const QString& name) const
    {
        for (int r = 1; r < W().ANOVABox()->rowCount(); ++r)
            if (W().ANOVABox()->CellText(r, 0) == name) return Row(r);
        return {};
    }

    // The window's controls and state.
    TwoWayAnovaWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<TwoWayAnovaWindow> window;
};

} // namespace

TEST_F(TwoWayAnovaWindowTest, WorkedTableFixedAndRandom)
{
    Open(WorkedText());
    EXPECT_EQ(window->windowTitle(), "Two-Way ANOVA");
    // The designed width; at least the designed height, taller as the report needs.
    EXPECT_EQ(window->width(), 430);
    EXPECT_GE(window->height(), 360);
    EXPECT_EQ(W().VariableMenu()->currentText(), "Y");
    EXPECT_EQ(W().RowsMenu()->currentText(), "Dose");
    EXPECT_EQ(W().ColumnsMenu()->currentText(), "Diet");
    EXPECT_EQ(W().RowsText()->text(), "Dose:");
    EXPECT_EQ(W().ColumnsText()->text(), "Diet:");
    ASSERT_EQ(W().ANOVABox()->rowCount(), 6);
    EXPECT_EQ(Row(0), "Source|df|SS|MS|F|P");
    EXPECT_EQ(FactorRow("Dose"), "Dose|1|60.50|60.50|17.29|0.0142");
    EXPECT_EQ(FactorRow("Diet"), "Diet|1|12.50|12.50|3.571|0.1318");
    EXPECT_EQ(Row(3), "Interaction|1|4.500|4.500|1.286|0.3202");
    EXPECT_EQ(Row(4), "Error|4|14.00|3.500");
    EXPECT_EQ(Row(5), "Total|7|91.50");
    EXPECT_DOUBLE_EQ(W().ResidualStandardDeviation(), std::sqrt(3.5));
    // A random row factor: the column factor is tested against the interaction.
    Choose(W().RowTypeMenu(), "Random");
    EXPECT_EQ(FactorRow("Dose"), "Dose|1|60.50|60.50|17.29|0.0142");
    EXPECT_EQ(FactorRow("Diet"), "Diet|1|12.50|12.50|2.778|0.3440");
    EXPECT_EQ(Row(3), "Interaction|1|4.500|4.500|1.286|0.3202");
    // Copy: the whole list as TAB text, the header row first.
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Source\tdf\tSS\tMS\tF\tP\n")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("\nTotal\t7\t91.50\t")) << copied.toStdString();
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals+"}));
}

TEST_F(TwoWayAnovaWindowTest, UnbalancedAndOneObservationPerCell)
{
    Open(WorkedText());
    // W's second level holds one observation only, in cell (high, B): no balance, and the
    // window says what it needs and which cells differ most.
    Choose(W().ColumnsMenu(), "W");
    ASSERT_EQ(W().ANOVABox()->rowCount(), 4);
    EXPECT_EQ(Row(0), "Unbalanced");
    EXPECT_EQ(Row(1), "Needs balanced cells: every pairing of levels with the same count.");
    EXPECT_EQ(Row(2), QString::fromUtf8("Fewest: 0 in Dose low \u00d7 W v"));
    EXPECT_EQ(Row(3), QString::fromUtf8("Most: 4 in Dose low \u00d7 W u"));
    // Z: one observation per cell; no error row, the interaction untested, and no error SD
    // (the residuals belong to this table, not to the one before).
    Choose(W().ColumnsMenu(), "Diet");
    Choose(W().VariableMenu(), "Z");
    ASSERT_EQ(W().ANOVABox()->rowCount(), 5);
    EXPECT_EQ(FactorRow("Dose"), "Dose|1|25.00|25.00|25.00|0.1257");
    EXPECT_EQ(FactorRow("Diet"), "Diet|1|4.000|4.000|4.000|0.2952");
    EXPECT_EQ(Row(3), "Interaction|1|1.000|1.000");
    EXPECT_EQ(Row(4), "Total|3|30.00");
    EXPECT_EQ(W().ResidualStandardDeviation(), 0);
    // The same factor twice fills only the diagonal.
    Choose(W().VariableMenu(), "Y");
    Choose(W().ColumnsMenu(), "Dose");
    EXPECT_EQ(Row(0), "Unbalanced");
}

TEST_F(TwoWayAnovaWindowTest, ActivationRefreshesOnlyAfterAChangeABroadcastAtOnce)
{
    Open(WorkedText());
    // An activation with nothing changed keeps the table; after a value changes behind the
    // window's back (as an edit changes it) the next activation shows the new table.
    window->Event_Activate();
    EXPECT_EQ(Row(5), "Total|7|91.50");
    const int y = data->Model().ColumnOfNumeric(data->Model().ContinuousID("Y")) - 1;
    DataWindow::Access{*data}.Edit(7, y, QStringLiteral("12"));
    window->Event_Activate();
    EXPECT_EQ(Row(5), "Total|7|68.00");
    // A broadcast change recomputes at once.
    DataWindow::Access{*data}.Edit(7, y, QStringLiteral("14"));
    data->UpdateChildren();
    EXPECT_EQ(Row(5), "Total|7|91.50");
}

// A pairing of more cells than a two-way table may hold is refused with its sizes before any
// cell is made; a smaller pairing is analysed again. Id holds 3,163 levels (each twice or
// more, so it is no index); A and B are balanced (1,582 a cell); expected values from R:
// summary(aov(Y ~ A * B)) on the same rows.
TEST_F(TwoWayAnovaWindowTest, TooManyCellsAreRefusedNamingTheSizesAndASmallerPairingWorksAgain)
{
    QString text = QStringLiteral("Y\tId\tA\tB\n");
    for (int i = 1; i <= 6328; ++i) {
        const int a = i % 2, b = ((i - 1) / 2) % 2;
        text += QStringLiteral("%1\tID%2\t%3\t%4\n")
                    .arg((i * 7) % 11 + 3 * a + 2 * b)
                    .arg((i - 1) % 3163 + 1)
                    .arg(a ? QStringLiteral("odd") : QStringLiteral("even"))
                    .arg(b ? QStringLiteral("q") : QStringLiteral("p"));
    }
    Open(text);
    Choose(W().RowsMenu(), "Id");
    Choose(W().ColumnsMenu(), "Id");
    ASSERT_EQ(W().ANOVABox()->rowCount(), 1);
    EXPECT_EQ(Row(0), QStringLiteral("Too many levels to tabulate: 3163 \u00d7 3163."));
    EXPECT_EQ(W().ResidualStandardDeviation(), 0);
    Choose(W().RowsMenu(), "A");
    Choose(W().ColumnsMenu(), "B");
    ASSERT_EQ(W().ANOVABox()->rowCount(), 6);
    EXPECT_TRUE(FactorRow("A").startsWith("A|1|")) << FactorRow("A").toStdString();
    EXPECT_TRUE(FactorRow("B").startsWith("B|1|")) << FactorRow("B").toStdString();
    // R: A:B 0.019121365, F 0.0019108381, P 0.96513445; residual MS 10.006795195954.
    EXPECT_EQ(Row(3), "Interaction|1|0.01912|0.01912|0.001911|0.9651");
    EXPECT_NEAR(W().ResidualStandardDeviation(), 3.1633518925270518, 1e-13);
}
