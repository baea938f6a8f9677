// The terms list both regression windows share: the constant ticked by the user or always
// in, ticks held by the terms and shown by the list, an added square keeping the ticks, and
// an indicator's X value turned between 0 and 1 by its number.
#include "common/ReportCellAt.h"
#include "analyses/TermListPanel.h"
#include "analyses/TermListBox.h"
#include "data/DataWindow.h"

#include "DataFixtures.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// y the response; x numeric; G with levels p (3), q (2), r (1).
const QString kData = QStringLiteral("y\tx\tG\nn\t1\tp\ns\t2\tp\nn\t3\tq\ns\t4\tp\nn\t5\tq\ns\t6\tr\n");

TEST(TermListPanel, TicksLiveInTheTermsAndTheListShowsThem)
{
    struct Case {
        TermListPanel::Constant constant;
        bool constantCheckable; // a check box the user ticks
        bool constantIn;        // in the model before any tick
    };
    for (const Case& c : {Case{TermListPanel::Constant::Chosen, true, false}, Case{TermListPanel::Constant::Always, false, true}}) {
        const auto data = AnalysesTest::DataFromText(kData);
        QWidget window;
        TermListPanel panel(&window, c.constant, [&]() -> const DataModel* { return &data->Model(); });
        panel.Build(data->Model(), data->Model().VariableID(QStringLiteral("y")), data->Revision());
        TermListBox& box = *panel.Box();
        ASSERT_EQ(box.rowCount(), 4); // Constant, x, G:p, G:q
        EXPECT_EQ(box.CellCheckable(0, 0), c.constantCheckable);
        EXPECT_EQ(ReportCellAt(box, 0, 0).flags().testFlag(Qt::ItemIsUserCheckable), c.constantCheckable);
        EXPECT_EQ(panel.TickedTerms().size(), c.constantIn ? 1u : 0u);

        QSignalSpy changed(&panel, &TermListPanel::Changed);
        ReportCellAt(box, 1, 0).setCheckState(Qt::Checked);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE(panel.Terms().Row(1).Ticked);
        ASSERT_EQ(panel.TickedTerms().size(), c.constantIn ? 2u : 1u);
        EXPECT_EQ(panel.TickedTerms().back().Row, 1);

        // The square of x: a new unticked row; the list is shown afresh from the terms, x's
        // tick with it.
        box.selectRow(1);
        EXPECT_EQ(panel.AddButton()->text(), "Add Square");
        panel.AddButton()->click();
        EXPECT_EQ(changed.count(), 2);
        ASSERT_EQ(box.rowCount(), 5);
        EXPECT_EQ(box.CellText(4, 0), "x^2");
        EXPECT_TRUE(box.CellChecked(1, 0));
        EXPECT_FALSE(box.CellChecked(4, 0));
        EXPECT_EQ(box.CellCheckable(0, 0), c.constantCheckable);

        // The estimates column, written in place, empty past what is given.
        panel.ShowEstimates({QStringLiteral("1.5"), QStringLiteral("2.5")});
        EXPECT_EQ(box.CellText(1, 1), "2.5");
        EXPECT_EQ(box.CellText(2, 1), "");
        EXPECT_EQ(changed.count(), 2);
    }
}

TEST(TermListPanel, AnIndicatorTurnsBetweenZeroAndOneByItsNumber)
{
    const auto data = AnalysesTest::DataFromText(kData);
    QWidget window;
    TermListPanel panel(&window, TermListPanel::Constant::Chosen, [&]() -> const DataModel* { return &data->Model(); });
    panel.Build(data->Model(), data->Model().VariableID(QStringLiteral("y")), data->Revision());
    const ModelTermList& terms = panel.Terms();
    ASSERT_EQ(terms.Row(2).Text, "G:p");
    // The product x * G:p follows its indicator's value.
    panel.Box()->clearSelection();
    for (int r : {1, 2}) ReportCellAt(panel.Box(), r, 0).setSelected(true);
    panel.AddButton()->click();
    ASSERT_EQ(terms.Row(4).Text, "x * G:p");
    struct Step {
        double indicator;
        double product; // x's mean, 3.5, times the indicator
    };
    for (const Step& step : {Step{1, 3.5}, Step{0, 0}, Step{1, 3.5}}) {
        ASSERT_TRUE(panel.ToggleIndicator(2));
        EXPECT_EQ(terms.Row(2).Number, step.indicator);
        EXPECT_EQ(terms.Row(4).Number, step.product);
    }
    // A typed value other than 0 turns to 0.
    panel.SetValue(2, QStringLiteral("0.5"));
    ASSERT_TRUE(panel.ToggleIndicator(2));
    EXPECT_EQ(terms.Row(2).Value, "0");
    EXPECT_FALSE(panel.ToggleIndicator(1)); // x is no indicator
    EXPECT_EQ(terms.Row(1).Number, 3.5);
}

// A text column of more levels than the list offers indicators for gets no rows: the list
// names it below the terms, in a row that cannot be ticked or chosen for a product. Each
// level stands in two rows, so that the column is no identifier (which the list leaves out
// with a sentence of its own).
TEST(TermListPanel, AColumnOfTooManyLevelsIsNamedBelowTheTermsInsteadOfListed)
{
    struct Case {
        int levels;
        int termRows;       // the constant, x, and Id's indicators
        const char* note;   // the row below them; null: none
    };
    const Case cases[] = {
        {ModelTermList::MostIndicatorLevels, ModelTermList::MostIndicatorLevels + 1, nullptr},
        {ModelTermList::MostIndicatorLevels + 1, 2, "Too many levels of Id to list an indicator each: 201 (at most 200)."},
        {5000, 2, "Too many levels of Id to list an indicator each: 5000 (at most 200)."},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("y\tx\tId\n");
        for (int k = 1; k <= c.levels; ++k) text += QStringLiteral("%1\t%1.5\tID%1\n%1\t%1.25\tID%1\n").arg(k);
        const auto data = AnalysesTest::DataFromText(text);
        QWidget window;
        TermListPanel panel(&window, TermListPanel::Constant::Chosen, [&]() -> const DataModel* { return &data->Model(); });
        panel.Build(data->Model(), data->Model().VariableID(QStringLiteral("y")), data->Revision());
        TermListBox& box = *panel.Box();
        EXPECT_EQ(panel.Terms().Count(), c.termRows) << c.levels;
        ASSERT_EQ(box.rowCount(), c.termRows + (c.note ? 1 : 0)) << c.levels;
        if (!c.note) continue;
        const int note = c.termRows;
        EXPECT_EQ(box.CellText(note, 0), c.note);
        EXPECT_FALSE(box.CellCheckable(note, 0));
        // x and the note chosen together: one factor, so the button offers x's square.
        box.selectAll();
        EXPECT_EQ(box.SelectedRows(), (std::vector<int>{0, 1}));
        EXPECT_EQ(panel.AddButton()->text(), "Add Square");
    }
}

} // namespace
