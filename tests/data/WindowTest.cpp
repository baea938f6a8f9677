// The data window as the user meets it: edits, children, colouring, legend, slices,
// sorting by a heading.
#include "DataFixture.h"
#include "LabelWindowAccess.h"

#include <QScreen>
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"

#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "data/LabelWindow.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using DataTest::Items;
using DataTest::Load;

namespace {

class CountingChild : public DataChild {
public:
    explicit CountingChild(DataWindow& data) : DataChild(data) {}
    void UpdateWindow() override { ++Updates; }
    int Updates = 0;
};

// Registers a new child as the application does.
CountingChild* AddChild(DataWindow& data)
{
    auto* child = new CountingChild(data);
    child->Register();
    return child;
}

// Edits a cell as the view's editor commits it.
void Edit(DataWindow& data, int row, int column, const QString& text)
{
    DataWindow::Access{data}.Edit(row, column, text);
}

TEST(DataWindowEdits, EditsUpdateTheModelAndRaiseTheRevision)
{
    auto data = Load("N\tT\n1\ta\n2\tb\n3\ta");
    CountingChild* child = AddChild(*data);
    const std::uint64_t revision = data->Revision();
    Edit(*data, 1, 0, "word");
    EXPECT_GT(data->Revision(), revision);
    EXPECT_FALSE(data->Model().Present()[1][2]); // a word is missing, not 0
    Edit(*data, 0, 0, "");
    EXPECT_FALSE(data->Model().Present()[1][1]);
    EXPECT_EQ(data->Model().Continuous()[1][1], 1); // the old value stays behind the flag
    Edit(*data, 2, 0, "7.5");
    EXPECT_EQ(data->Model().Continuous()[1][3], 7.5);
    Edit(*data, 1, 1, "a");
    EXPECT_EQ(data->Model().Groups()[1], 1);
    EXPECT_EQ(Items(data->Model().Code()[1]), std::vector<int>({1, 1, 1}));
    delete child;
}

// A child that is a Qt child of its data window dies with it: it must not reach back into
// the half-destroyed data window.
TEST(DataWindowChildren, ChildrenOwnedByTheWindowDieWithIt)
{
    auto data = Load("V\n1\n2");
    CountingChild* child = AddChild(*data);
    child->setParent(data.get());
    QPointer<DataChild> watch(child);
    data.reset();
    EXPECT_TRUE(watch.isNull());
}

TEST(DataWindowChildren, ClosedChildrenAreSkipped)
{
    auto data = Load("V\n1\n2");
    CountingChild* first = AddChild(*data);
    CountingChild* second = AddChild(*data);
    CountingChild* third = AddChild(*data);
    EXPECT_EQ(third->ChildID(), 3);
    second->close();
    delete second;
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    EXPECT_EQ(first->Updates, 1);
    EXPECT_EQ(third->Updates, 1);
    EXPECT_EQ(UBound(data->Children()), 3);
    EXPECT_EQ(data->Children()[2], nullptr);
    delete first;
    delete third;
}

TEST(DataWindowChildren, ConfidenceAlpha)
{
    DataWindow data;
    EXPECT_EQ(data.ConfidenceAlpha(), 1.0 - 95.0 / 100.0);
    DataWindow::Access{data}.ConfidenceLevel() = 90;
    EXPECT_EQ(data.ConfidenceAlpha(), 1.0 - 90.0 / 100.0);
    EXPECT_EQ(data.ConfidencePercentage(), "90%");
}

bool SameColour(Colour a, Colour b) { return a == b; }

TEST(Colouring, ShadesOverTheRangeAndLightOutsideTheSlice)
{
    auto data = Load("V\tG\n2\ta\n4\ta\n6\tb\n*\ta");
    CountingChild* child = AddChild(*data);
    data->ColourBy(1);
    EXPECT_TRUE(data->Model().Colour() && data->Model().Shading());
    EXPECT_TRUE(SameColour(data->ObservationColour(1), Colour{0, 255, 0}));
    EXPECT_TRUE(SameColour(data->ObservationColour(2), Colour{0, 0, 0}));
    EXPECT_TRUE(SameColour(data->ObservationColour(3), Colour{255, 0, 0}));
    EXPECT_TRUE(SameColour(data->ObservationColour(4), Colour{0, 0, 255}));
    EXPECT_GE(child->Updates, 1);
    ASSERT_TRUE(data->ColourLabels());
    EXPECT_TRUE(LabelWindow::Access{*data->ColourLabels()}.Shades());
    DataWindow::Access{*data}.SliceTo(2, {"a"}); // the third row is the only b
    EXPECT_TRUE(SameColour(data->ObservationColour(3), Colour{255, 153, 153}));
    delete child;
}

TEST(Colouring, EqualValuesTakeTheMiddleShade)
{
    auto data = Load("V\n5\n5\n*");
    data->ColourBy(1);
    EXPECT_EQ(data->Model().ColourLevelOf(1), 0.5);
    EXPECT_EQ(data->Model().ColourLevelOf(3), -1);
    EXPECT_EQ(data->ColourLabels()->RowTexts().size(), 1u);
}

TEST(Colouring, ByLevelWithLegendAndClosingTheLegend)
{
    auto data = Load("G\nA\nB\nA\nA\n*");
    data->ColourBy(1);
    EXPECT_FALSE(data->Model().Shading());
    EXPECT_TRUE(SameColour(data->ObservationColour(1), Numerics::GroupColour(1)));
    EXPECT_TRUE(SameColour(data->ObservationColour(2), Numerics::GroupColour(2)));
    EXPECT_TRUE(SameColour(data->ObservationColour(5), Colours::Black));
    ASSERT_TRUE(data->ColourLabels());
    EXPECT_EQ(data->ColourLabels()->RowTexts(), std::vector<QString>({"A (3)", "B (1)"}));
    data->ColoursOff();
    EXPECT_EQ(data->Model().ColourVariable(), 0);
    EXPECT_FALSE(data->Model().Colour());
    EXPECT_FALSE(data->ColourLabels());
    // A tag naming no variable of this window colours nothing.
    data->ColourBy(9);
    EXPECT_EQ(data->Model().ColourVariable(), 0);
    EXPECT_FALSE(data->Model().Colour());
}

// A legend of many levels lists the most frequent and says how many more there are, so
// that it fits on the screen and is drawn in a moment.
TEST(Colouring, ALegendOfManyLevelsListsTheMostFrequentAndCountsTheRest)
{
    struct Case {
        int levels;
        int rows;
        const char* last; // the legend's last line; null: a level's, "... (1)"
    };
    const Case cases[] = {
        {50, 50, nullptr},
        {51, 51, nullptr}, // one level more takes the row a line about it would take
        {52, 51, "2 more levels not shown"},
        {3000, 51, "2950 more levels not shown"},
    };
    for (const Case& c : cases) {
        // L1 the most frequent, then the others once each, in the order they come.
        QString text = QStringLiteral("G\nL1\n");
        for (int k = 1; k <= c.levels; ++k) text += QStringLiteral("L%1\n").arg(k);
        auto data = Load(text);
        data->ColourBy(1);
        const LabelWindow* legend = data->ColourLabels();
        ASSERT_TRUE(legend);
        const std::vector<QString>& rows = legend->RowTexts();
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows) << c.levels;
        EXPECT_EQ(rows.front(), "L1 (2)") << c.levels;
        if (c.last) EXPECT_EQ(rows.back(), c.last) << c.levels;
        else EXPECT_TRUE(rows.back().startsWith(u'L') && rows.back().endsWith(QStringLiteral(" (1)"))) << c.levels;
        // As tall as its rows, up to the screen's height less the frame's; past it, it scrolls.
        const int h = legend->Plot()->g.TextHeight();
        const int content = c.rows * (h + 2) + 4;
        EXPECT_EQ(LabelWindow::Access{const_cast<LabelWindow&>(*legend)}.ContentHeight(), content) << c.levels;
        EXPECT_EQ(legend->height(), std::min(content, legend->screen()->availableGeometry().height() - 48)) << c.levels;
    }
}

TEST(Slices, TicksRestrictTheObservationsAndUpdateChildrenAtOnce)
{
    auto data = Load("Sex\tGroup\nM\ta\nF\ta\nM\tb\n*\tb");
    CountingChild* child = AddChild(*data);
    auto* sex = new CutWindow(*data);
    EXPECT_EQ(Items(data->Model().Sliced()), std::vector<bool>({false, false, false, false}));
    const int before = child->Updates;
    CutWindow::Access{*sex}.Tick(0); // "M"
    EXPECT_GT(child->Updates, before);
    EXPECT_EQ(Items(data->Model().Sliced()), std::vector<bool>({true, false, true, false}));
    auto* group = new CutWindow(*data);
    CutWindow::Access{*group}.GroupMenu()->setCurrentIndex(1);
    CutWindow::Access{*group}.Tick(0); // "a"
    EXPECT_EQ(Items(data->Model().Sliced()), std::vector<bool>({true, false, false, false}));
    // Levels are coded inside the slice only.
    EXPECT_EQ(data->Model().Groups()[2], 1);
    group->close();
    EXPECT_EQ(Items(data->Model().Sliced()), std::vector<bool>({true, false, true, false}));
    data->SlicesOff();
    EXPECT_EQ(Items(data->Model().Sliced()), std::vector<bool>({true, true, true, true}));
    delete child;
}

// A variable of many values lists at once: the list reads the texts of the rows it shows and
// of the few it measures, not one per value; a tick slices exactly the rows of its value.
TEST(Slices, ManyValuesListAtOnceAndATickKeepsTheirRows)
{
    constexpr int kValues = 20000;
    QString text = QStringLiteral("Id\n");
    for (int r = 0; r < 2 * kValues; ++r) text += QStringLiteral("ID%1\n").arg(r % kValues);
    auto data = Load(text);
    auto* slice = new CutWindow(*data);
    CutWindow::Access access{*slice};
    slice->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(access.Values().Count(), kValues);
    EXPECT_LE(access.Values().TextsRead(), 2000);
    // Values are listed in the order they first occur: row 123 holds "ID123".
    access.Tick(123);
    std::vector<bool> expected(2 * kValues, false);
    expected[123] = expected[kValues + 123] = true;
    EXPECT_EQ(Items(data->Model().Sliced()), expected);
    slice->close();
}

// The slice window lists the values as the data hold them after every edit, keeps each
// tick by its value, and computes the slice at once: a value an edit adds is ticked when
// every value was, else left out.
TEST(Slices, AnEditedValueIsListedAndSlicedAtOnce)
{
    struct CellEdit {
        int row;
        const char* text;
    };
    struct Case {
        const char* what;
        QStringList ticked;
        std::vector<CellEdit> edits;
        QStringList listed;
        QStringList tickedAfter;
        std::vector<bool> sliced;
    };
    const Case cases[] = {
        {"every value ticked, f added", {"e", "d", "c"}, {{0, "f"}}, {"f", "e", "d", "c"}, {"f", "e", "d", "c"},
         {true, true, true, true, true, true, true, true, true, true, true, true}},
        {"e ticked, a d edited to f and a c to e", {"e"}, {{3, "f"}, {7, "e"}}, {"e", "f", "d", "c"}, {"e"},
         {true, true, true, false, false, false, false, true, false, false, false, false}},
        {"d and c ticked, every e edited to c", {"d", "c"}, {{0, "c"}, {1, "c"}, {2, "c"}}, {"c", "d"}, {"c", "d"},
         {true, true, true, true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        auto data = Load("w\ne\ne\ne\nd\nd\nd\nd\nc\nc\nc\nc\nc");
        auto* slice = new CutWindow(*data);
        CutWindow::Access access{*slice};
        for (const QString& value : c.ticked) ASSERT_TRUE(access.Tick(value)) << c.what;
        for (const CellEdit& edit : c.edits) Edit(*data, edit.row, 0, QString::fromLatin1(edit.text));
        EXPECT_EQ(access.Texts(), c.listed) << c.what;
        QStringList ticked;
        for (int row = 0; row < access.Values().Count(); ++row)
            if (access.Values().Ticked(access.Values().Number(row))) ticked << access.Values().Text(row);
        EXPECT_EQ(ticked, c.tickedAfter) << c.what;
        EXPECT_EQ(Items(data->Model().Sliced()), c.sliced) << c.what;
        // A tick after the edit slices by the values listed: the rows of every value ticked.
        access.Tick(0, access.Values().Ticked(access.Values().Number(0)));
        EXPECT_EQ(Items(data->Model().Sliced()), c.sliced) << c.what << ", a tick set again";
        slice->close();
    }
}

// The slice window's popup offers the categorical variables as the document has them after
// every Types change and its Undo, keeping the variable shown; when the variable shown is made
// numeric the condition gives way to the first categorical one and the window says so, but
// not when the user chose another, nor when a column deleted before it moved it.
TEST(Slices, ThePopupFollowsTheTypesAndSaysOnlyWhenItsVariableGaveWay)
{
    QString text = QStringLiteral("y\tg\tn\tx\n");
    for (int r = 0; r < 10; ++r)
        text += QString::fromLatin1(r < 5 ? "a\t" : "b\t") + QString::fromLatin1(r % 2 ? "p\t" : "q\t") + QString::number(r % 2) +
                u'\t' + QString::number(r) + QStringLiteral(".5\n");
    auto data = Load(text);
    DataWindow::Access access{*data};
    auto* slice = new CutWindow(*data);
    CutWindow::Access reach{*slice};
    const QLabel* note = nullptr;
    for (const QLabel* label : slice->findChildren<QLabel*>())
        if (label->text().isEmpty()) note = label;
    ASSERT_NE(note, nullptr);
    const auto shows = [&](const QStringList& items, const QString& chosen, const QString& said, const char* what) {
        QStringList listed;
        for (int i = 0; i < reach.GroupMenu()->count(); ++i) listed << reach.GroupMenu()->itemText(i);
        EXPECT_EQ(listed, items) << what;
        EXPECT_EQ(reach.GroupMenu()->currentText(), chosen) << what;
        EXPECT_EQ(note->isVisibleTo(slice) ? note->text() : QString(), said) << what;
    };
    shows({"y", "g"}, "y", {}, "opened");
    ASSERT_TRUE(access.TreatColumnAs(3, true));
    shows({"y", "g", "n"}, "y", {}, "n made categorical");
    data->Undo();
    shows({"y", "g"}, "y", {}, "its Undo");
    data->Redo();
    reach.GroupMenu()->setCurrentIndex(2);
    shows({"y", "g", "n"}, "n", {}, "n chosen");
    ASSERT_TRUE(access.TreatColumnAs(3, false));
    shows({"y", "g"}, "y", "n is not categorical now.", "n made numeric");
    data->Undo();
    shows({"y", "g", "n"}, "n", {}, "its Undo");
    reach.GroupMenu()->setCurrentIndex(1);
    shows({"y", "g", "n"}, "g", {}, "g chosen");
    ASSERT_TRUE(access.TreatColumnAs(3, false));
    shows({"y", "g"}, "g", {}, "n made numeric, g shown");
    // g moves to the first column; the second, where it stood, holds n, not categorical.
    data->DataBox()->clearSelection();
    access.Select(0, 0, 0, 0);
    data->DeleteColumns();
    shows({"g"}, "g", {}, "y deleted");
    slice->close();
}

QStringList ColumnTexts(const DataWindow& data, int column)
{
    QStringList texts;
    for (int r = 0; r < data.Model().Sheet()->RowCount(); ++r) texts << data.Model().Sheet()->Cell(r, column);
    return texts;
}

void ClickHeading(DataWindow& data, int column)
{
    emit data.DataBox()->horizontalHeader()->sectionClicked(column);
}

TEST(Sorting, ByNumbersAndByText)
{
    auto data = Load("N\tRow\n3\t1\n*\t2\n1\t3\n3\t4\n2\t5\n3\t6");
    CountingChild* child = AddChild(*data);
    const std::uint64_t revision = data->Revision();
    ClickHeading(*data, 0);
    EXPECT_EQ(ColumnTexts(*data, 1), QStringList({"3", "5", "1", "4", "6", "2"}));
    EXPECT_GT(data->Revision(), revision);
    ClickHeading(*data, 0); // the same heading again: descending
    EXPECT_EQ(ColumnTexts(*data, 1), QStringList({"2", "6", "4", "1", "5", "3"}));
    delete child;

    auto fruit = Load("F\tRow\npear\t1\n*\t2\nfig\t3\npear\t4\napple\t5");
    ClickHeading(*fruit, 0);
    EXPECT_EQ(ColumnTexts(*fruit, 1), QStringList({"2", "5", "3", "4", "1"}));
    ClickHeading(*fruit, 0);
    EXPECT_EQ(ColumnTexts(*fruit, 1), QStringList({"1", "4", "3", "5", "2"}));

    auto ties = Load("N\tRow\n2\t1\n2\t2\n1\t3");
    ClickHeading(*ties, 0);
    EXPECT_EQ(ColumnTexts(*ties, 1), QStringList({"3", "2", "1"}));
}

// A cell still being edited when a heading is clicked keeps its observation: the edit is
// committed before the rows move, never afterwards into whichever row took its place.
TEST(Sorting, ACellBeingEditedKeepsItsObservation)
{
    auto data = Load("N\tRow\n3\t1\n1\t2\n2\t3");
    data->show();
    const QModelIndex first = data->Model().Sheet()->index(0, 1);
    data->DataBox()->setCurrentIndex(first);
    data->DataBox()->edit(first);
    auto* editor = qobject_cast<QLineEdit*>(data->DataBox()->indexWidget(first));
    ASSERT_NE(editor, nullptr);
    editor->setText("edited");
    ClickHeading(*data, 0);
    EXPECT_EQ(ColumnTexts(*data, 1), QStringList({"2", "3", "edited"}));
    EXPECT_EQ(data->DataBox()->indexWidget(first), nullptr);
}

} // namespace
