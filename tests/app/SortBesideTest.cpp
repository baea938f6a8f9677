// A sort of many rows, and its Undo and Redo, run beside the data window: until it lands the
// document stands whole as before it; a Cancel (its button or Esc) leaves the document and
// its history exactly as they were; once landed every open window shows what the same
// window opened afresh shows; and a cell typed while a sort is still to land goes to the
// row it was typed in, after the sort in the history.
#include "AppHarness.h"
#include "WindowCopies.h"

#include "analyses/StatsWindow.h"

#include "common/BesideWait.h"
#include "common/SavedText.h"
#include "numerics/Arrays.h"

#include <QPushButton>
#include <QShortcut>
#include <QUndoStack>

#include <functional>

using Arrays::At;

namespace {

// 150,000 rows of an identifier of 50,000 values, each three times, a group of 20 and a
// number of 97 values with a missing one every 1,000th row: 450,000 cells, past a sort
// beside the window, with ties in every column that the sort must keep in order.
QByteArray RowsToSort()
{
    QByteArray text("Id\tG\tY\n");
    for (int r = 0; r < 150000; ++r) {
        text += "k" + QByteArray::number((r * 7919) % 50000) + "\tg" + QByteArray::number(r / 7 % 20) + '\t';
        text += (r % 1000 == 999 ? QByteArray("NA") : QByteArray::number((r * 31) % 97) + ".5") + '\n';
    }
    return text;
}

// Everything of the document's data a sort moves, as one text: the cells as Save writes
// them, then each array the model keeps by observation and the levels.
QByteArray DataBytes(const DataWindow& data)
{
    const DataModel& model = data.Model();
    QByteArray bytes = SavedText(data.Doc().Sheet()).toUtf8();
    const auto add = [&bytes](const void* from, std::size_t size) { bytes.append(static_cast<const char*>(from), static_cast<qsizetype>(size)); };
    for (std::size_t b = 1; b < model.Continuous().size(); ++b) {
        add(model.Continuous()[b].data(), model.Continuous()[b].size() * sizeof(double));
        for (const bool present : model.Present()[b]) bytes += present ? '1' : '0';
    }
    for (std::size_t k = 1; k < model.Categorical().size(); ++k) {
        const CategoricalColumn& texts = model.Categorical()[k];
        for (std::size_t j = 1; j <= static_cast<std::size_t>(UBound(texts)); ++j) {
            const std::uint32_t code = texts.CodeAt(j);
            add(&code, sizeof code);
        }
        add(model.Code()[k].data(), model.Code()[k].size() * sizeof(int));
        for (const QString& level : model.Group()[k].Name) bytes += level.toUtf8() + '\n';
    }
    for (const bool sliced : model.Sliced()) bytes += sliced ? '1' : '0';
    return bytes;
}

// The document and its history as they stand.
struct Standing {
    QByteArray Data;
    int Index = 0;
    QString UndoText;
    QString RedoText;
    bool operator==(const Standing&) const = default;
};

Standing StandingOf(DataWindow& data)
{
    return {DataBytes(data), data.UndoStack().index(), data.UndoStack().undoText(), data.UndoStack().redoText()};
}

// The Cancel button over the window, once its progress shows; null past a minute.
QPushButton* SortCancelButton(QWidget& window)
{
    QPushButton* cancel = nullptr;
    BesideWait::Within(60, [&] {
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Cancel") && button->isVisible()) cancel = button;
        return cancel != nullptr;
    });
    return cancel;
}

// The user's Cancel of the work over the window: the button, or Esc.
bool CancelWork(QWidget& window, bool escape)
{
    QPushButton* cancel = SortCancelButton(window);
    if (!cancel) return false;
    if (!escape) {
        cancel->click();
        return true;
    }
    for (QShortcut* shortcut : window.findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(Qt::Key_Escape) && shortcut->isEnabled()) {
            emit shortcut->activated();
            return true;
        }
    return false;
}

constexpr int idColumn = 0;
constexpr int yColumn = 2;

} // namespace

using SortBeside = AppHarness;

TEST_F(SortBeside, ACancelledSortUndoOrRedoLeavesTheDocumentAndItsHistoryAsTheyWere)
{
    OpenFile(QStringLiteral("many.txt"), RowsToSort());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Model().Observations(), 150000);
    ASSERT_GE(150000.0 * data->Doc().Sheet().ColumnCount(), DataWindow::CountBesideFrom);
    const auto sortBy = [&](int column) { return [data, column] { data->DataBox_SortColumn(column); }; };
    struct Case {
        const char* name;
        std::function<void()> prepare; // landed before the step cancelled
        std::function<void()> step;
        bool escape;
    };
    const Case cases[] = {
        {"a sort by a number", [] {}, sortBy(yColumn), false},
        {"a sort by a text, by Esc", [] {}, sortBy(idColumn), true},
        {"the Undo of a sort", sortBy(yColumn), [data] { data->Undo(); }, false},
        {"the Redo of a sort, by Esc", [data, &sortBy] { sortBy(idColumn)(); data->Undo(); }, [data] { data->Redo(); }, true},
    };
    for (const Case& c : cases) {
        c.prepare();
        ASSERT_TRUE(BesideWait::AllShown()) << c.name;
        ASSERT_FALSE(data->Doc().Sorting()) << c.name;
        const Standing before = StandingOf(*data);
        {
            BesideWait::HeldSteps held;
            c.step();
            ASSERT_TRUE(data->Doc().Sorting()) << c.name;
            // Until it lands the data stand as they were.
            EXPECT_EQ(DataBytes(*data), before.Data) << c.name;
            ASSERT_TRUE(CancelWork(*data, c.escape)) << c.name;
        }
        ASSERT_TRUE(BesideWait::StepsEnd()) << c.name;
        ASSERT_TRUE(BesideWait::AllShown()) << c.name;
        EXPECT_FALSE(data->Doc().Sorting()) << c.name;
        EXPECT_TRUE(StandingOf(*data) == before) << c.name;
    }
}

TEST_F(SortBeside, EveryOpenWindowShowsWhatAFreshOneShowsOnceASortItsUndoAndItsRedoLand)
{
    OpenFile(QStringLiteral("many.txt"), RowsToSort());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    // Summarize > Statistics of the first variable, Id: its levels of equal counts stand in
    // the rows' order, which the sort moves.
    auto* stats = OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_NE(stats, nullptr);
    ASSERT_TRUE(BesideWait::AllShown());
    const std::vector<QByteArray> unsorted = Sweep::Copies(*stats);
    const auto asFresh = [&](const std::string& when) {
        ASSERT_FALSE(data->Doc().Sorting()) << when;
        app.ChangeFrontDataWindow(data);
        auto* fresh = OpenThrough<StatsWindow>("SummariseStatistics");
        ASSERT_NE(fresh, nullptr) << when;
        ASSERT_TRUE(BesideWait::AllShown()) << when;
        EXPECT_EQ(Sweep::Copies(*stats), Sweep::Copies(*fresh)) << when;
        fresh->CloseWindow();
        Sweep::Settle();
    };
    for (const int column : {yColumn, idColumn}) {
        const std::string by = column == yColumn ? "by the number" : "by the text";
        const QByteArray before = DataBytes(*data);
        data->DataBox_SortColumn(column);
        ASSERT_TRUE(data->Doc().Sorting()) << by;
        ASSERT_TRUE(BesideWait::AllShown()) << by;
        EXPECT_EQ(data->UndoStack().undoText(), QStringLiteral("Sort")) << by;
        const QByteArray sorted = DataBytes(*data);
        EXPECT_NE(sorted, before) << by;
        asFresh("sorted " + by);
        data->Undo();
        ASSERT_TRUE(BesideWait::AllShown()) << by;
        EXPECT_EQ(DataBytes(*data), before) << "undone " << by;
        asFresh("undone " + by);
        data->Redo();
        ASSERT_TRUE(BesideWait::AllShown()) << by;
        EXPECT_EQ(DataBytes(*data), sorted) << "redone " << by;
        asFresh("redone " + by);
        data->Undo();
        ASSERT_TRUE(BesideWait::AllShown()) << by;
    }
    EXPECT_EQ(Sweep::Copies(*stats), unsorted);
}

TEST_F(SortBeside, ACellTypedWhileASortIsToLandGoesToItsRowAfterTheSortAndUndoesExactly)
{
    OpenFile(QStringLiteral("many.txt"), RowsToSort());
    DataWindow* data = Front();
    ASSERT_NE(data, nullptr);
    const QByteArray unsorted = DataBytes(*data);
    // The row typed in, as the sheet shows it before the sort lands: its identifier.
    constexpr int row = 4;
    const QString id = data->Doc().Sheet().Cell(row, idColumn);
    {
        BesideWait::HeldSteps held;
        data->DataBox_SortColumn(yColumn);
        ASSERT_TRUE(data->Doc().Sorting());
        data->DataBox_CellTyped(row, yColumn, QStringLiteral("1000"));
        EXPECT_FALSE(data->Doc().Sorting());
    }
    ASSERT_TRUE(BesideWait::StepsEnd());
    ASSERT_TRUE(BesideWait::AllShown());
    // The sort, then the typing, each one step.
    ASSERT_EQ(data->UndoStack().index(), 2);
    EXPECT_EQ(data->UndoStack().text(0), QStringLiteral("Sort"));
    EXPECT_EQ(data->UndoStack().text(1), QStringLiteral("Typing"));
    const SheetModel& sheet = data->Doc().Sheet();
    int typedAt = -1;
    for (int r = 0; r < sheet.RowCount(); ++r)
        if (sheet.Cell(r, yColumn) == QStringLiteral("1000")) typedAt = r;
    ASSERT_GE(typedAt, 0);
    EXPECT_EQ(sheet.Cell(typedAt, idColumn), id);
    const QByteArray typed = DataBytes(*data);

    // Undo takes the typing back, then the sort; Redo does both again, exactly.
    data->Undo();
    ASSERT_TRUE(BesideWait::AllShown());
    const QByteArray sortedOnly = DataBytes(*data);
    EXPECT_NE(sortedOnly, typed);
    EXPECT_NE(sortedOnly, unsorted);
    data->Undo();
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(DataBytes(*data), unsorted);
    data->Redo();
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(DataBytes(*data), sortedOnly);
    data->Redo();
    ASSERT_TRUE(BesideWait::AllShown());
    EXPECT_EQ(DataBytes(*data), typed);
}
