// The data set's counts with no window: a column named as them, refused with the reason
// when its values cannot serve, kept by its column through a rename, a sort and a delete's
// Undo, standing aside while an edit makes a count bad, and kept by a session's state.
#include "document/CellEdit.h"
#include "document/ColumnsEdit.h"
#include "document/CountsEdit.h"
#include "document/CountsReading.h"
#include "document/DataDocument.h"
#include "document/DocumentState.h"
#include "document/HeadingEdit.h"
#include "document/PlainView.h"
#include "document/RowsEdit.h"
#include "document/SortEdit.h"
#include "model/BuiltTable.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include <QUndoStack>

#include "common/DocumentAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CountedDoc {
    DataDocument Doc;
    PlainView View{Doc};
    explicit CountedDoc(const QString& csv)
    {
        DataDocument::Access{Doc}.TakeTable(BuiltTable::Build(TextImport::Read(csv)).value());
        DataDocument::Access{Doc}.Slice();
    }
};

// Every row's count as the model carries it, "once" without counts.
std::string CountsOf(const DataDocument& doc)
{
    const DataModel& model = doc.Model();
    if (!model.Counted()) return "once";
    std::string counts;
    for (int j = 1; j <= model.Observations(); ++j) counts += std::to_string(static_cast<long long>(model.CountOf(j))) + ' ';
    return counts;
}

// The headings as the sheet shows them, the counts column's marked.
std::string ShownHeadings(const DataDocument& doc)
{
    std::string shown;
    for (int c = 0; c < doc.Sheet().ColumnCount(); ++c)
        shown += (c > 0 ? "|" : "") + doc.Sheet().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
    return shown;
}

const QString kTitanicPart = QStringLiteral("Class,Survived,Freq,Weight\n1st,No,122,1.5\n1st,Yes,203,2\n3rd,No,0,3\n3rd,Yes,178,4\n");

} // namespace

TEST(CountsEdit, NamedUndoneAndRedone)
{
    CountedDoc d(kTitanicPart);
    EXPECT_EQ(CountsOf(d.Doc), "once");
    EXPECT_EQ(CountsEdit::Choose(d.Doc, d.View, 3), QString());
    EXPECT_EQ(d.Doc.CountsColumn(), 3);
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
    EXPECT_EQ(d.Doc.CountedTotal(), 503);
    EXPECT_EQ(d.Doc.History().undoText(), QStringLiteral("Counts"));
    // Named again, nothing changes and nothing is kept.
    EXPECT_EQ(CountsEdit::Choose(d.Doc, d.View, 3), QString());
    EXPECT_EQ(d.Doc.History().count(), 1);

    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(d.Doc.CountsColumn(), 0);
    EXPECT_EQ(CountsOf(d.Doc), "once");
    ASSERT_TRUE(d.Doc.Redo());
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
    // None named: every row counts once again.
    CountsEdit::Choose(d.Doc, d.View, 0);
    EXPECT_EQ(CountsOf(d.Doc), "once");
    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
}

TEST(CountsEdit, BadCountsAreRefusedWithTheRowAtFault)
{
    struct Case {
        const char* Cells; // the Freq column's four cells
        const char* Refusal;
    };
    const Case cases[] = {
        {"1,2.5,3,4", "Counts must be whole numbers of 0 or more: row 2 holds 2.5"},
        {"1,2,-3,4", "Counts must be whole numbers of 0 or more: row 3 holds -3"},
        {"1,2,3,", "Counts must be whole numbers of 0 or more: row 4 is empty"},
        {"1,NA,3,4", "Counts must be whole numbers of 0 or more: row 2 is empty"}, // the reader keeps NA as an empty cell
        {"1,two,3,4", "Counts must be whole numbers of 0 or more: row 2 holds two"},
        // Past 2^53 a double no longer holds every whole number: the sum is refused where it
        // would pass that, even by one, which a sum rounded to the bound would not show.
        {"1,1e300,3,4", "The counts add up to more than 9,007,199,254,740,992 by row 2, more observations than can be counted exactly."},
        {"1,9007199254740991,3,4", "The counts add up to more than 9,007,199,254,740,992 by row 3, more observations than can be counted exactly."},
        {"2,9007199254740991,0,0", "The counts add up to more than 9,007,199,254,740,992 by row 2, more observations than can be counted exactly."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cells);
        const QStringList cells = QString::fromLatin1(c.Cells).split(u',');
        QString csv = QStringLiteral("Group,Freq\n");
        for (const QString& cell : cells) csv += QStringLiteral("a,") + cell + u'\n';
        CountedDoc d(csv);
        EXPECT_EQ(CountsEdit::Choose(d.Doc, d.View, 2).toStdString(), c.Refusal);
        EXPECT_EQ(d.Doc.CountsColumn(), 0) << "nothing named";
        EXPECT_EQ(d.Doc.History().count(), 0) << "nothing kept";
        EXPECT_EQ(CountsOf(d.Doc), "once");
    }
    // A text column names its first cell; whole numbers written otherwise serve.
    CountedDoc texts(kTitanicPart);
    EXPECT_EQ(CountsEdit::Refusal(texts.Doc, 1), QStringLiteral("Counts must be whole numbers of 0 or more: row 1 holds 1st"));
    CountedDoc written(QStringLiteral("Freq\n007\n1.0\n2e3\n"));
    EXPECT_EQ(CountsEdit::Choose(written.Doc, written.View, 1), QString());
    EXPECT_EQ(CountsOf(written.Doc), "7 1 2000 ");
    // Counts past what an int holds are taken, up to 2^53 in all (these add up to it).
    CountedDoc large(QStringLiteral("Freq\n2147483648\n4294967296\n9007192812290048\n0\n"));
    EXPECT_EQ(CountsEdit::Choose(large.Doc, large.View, 1), QString());
    EXPECT_EQ(CountsOf(large.Doc), "2147483648 4294967296 9007192812290048 0 ");
}

// A typed cell that makes a count bad is kept; the counts stand aside, with the reason, until
// the cell is mended or the typing undone.
TEST(CountsEdit, ACountMadeBadStandsAsideUntilMendedOrUndone)
{
    CountedDoc d(kTitanicPart);
    CountsEdit::Choose(d.Doc, d.View, 3);
    CellEdit::Type(d.Doc, d.View, 1, 2, QStringLiteral("2.5"));
    EXPECT_EQ(d.Doc.Sheet().Cell(1, 2), QStringLiteral("2.5"));
    EXPECT_EQ(d.Doc.CountsColumn(), 3) << "still named";
    EXPECT_EQ(d.Doc.CountsRefusal(), QStringLiteral("Counts must be whole numbers of 0 or more: row 2 holds 2.5"));
    EXPECT_EQ(CountsOf(d.Doc), "once");
    EXPECT_EQ(d.Doc.CountedTotal(), 4);
    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(d.Doc.CountsRefusal(), QString());
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
    // A row inserted is empty: aside until its count is typed.
    RowsEdit::Insert(d.Doc, d.View, 4, 1);
    EXPECT_EQ(d.Doc.CountsRefusal(), QStringLiteral("Counts must be whole numbers of 0 or more: row 5 is empty"));
    CellEdit::Type(d.Doc, d.View, 4, 2, QStringLiteral("5"));
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 5 ");
}

// The counts are kept by their column: a rename keeps them, a sort moves them with their
// rows, a column inserted before them moves them along, a delete of their column drops them
// and its Undo brings them back. The sheet marks their heading wherever they stand, with no
// view to mark it.
TEST(CountsEdit, KeptByTheirColumn)
{
    CountedDoc d(kTitanicPart);
    EXPECT_EQ(ShownHeadings(d.Doc), "Class|Survived|Freq|Weight");
    CountsEdit::Choose(d.Doc, d.View, 3);
    EXPECT_EQ(ShownHeadings(d.Doc), "Class|Survived|Freq (counts)|Weight");
    HeadingEdit::Rename(d.Doc, d.View, 2, QStringLiteral("People"));
    EXPECT_EQ(d.Doc.CountsColumn(), 3);
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
    EXPECT_EQ(ShownHeadings(d.Doc), "Class|Survived|People (counts)|Weight");

    SortEdit::Sort(d.Doc, d.View, 2, false); // by the counts themselves
    EXPECT_EQ(CountsOf(d.Doc), "0 122 178 203 ");
    EXPECT_EQ(d.Doc.Sheet().Cell(0, 0), QStringLiteral("3rd"));
    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");

    ColumnsEdit::Insert(d.Doc, d.View, 0);
    EXPECT_EQ(d.Doc.CountsColumn(), 4);
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
    EXPECT_EQ(ShownHeadings(d.Doc), "X1|Class|Survived|People (counts)|Weight");
    ColumnsEdit::Delete(d.Doc, d.View, {3});
    EXPECT_EQ(d.Doc.CountsColumn(), 0);
    EXPECT_EQ(CountsOf(d.Doc), "once");
    EXPECT_EQ(ShownHeadings(d.Doc), "X1|Class|Survived|Weight");
    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(d.Doc.CountsColumn(), 4);
    EXPECT_EQ(CountsOf(d.Doc), "122 203 0 178 ");
    EXPECT_EQ(ShownHeadings(d.Doc), "X1|Class|Survived|People (counts)|Weight");
    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(d.Doc.CountsColumn(), 3);
    EXPECT_EQ(ShownHeadings(d.Doc), "Class|Survived|People (counts)|Weight");
    ASSERT_TRUE(d.Doc.Redo());
    ASSERT_TRUE(d.Doc.Redo());
    EXPECT_EQ(d.Doc.CountsColumn(), 0);
    EXPECT_EQ(ShownHeadings(d.Doc), "X1|Class|Survived|Weight");
}

TEST(CountsEdit, ASessionsStateKeepsThem)
{
    CountedDoc d(kTitanicPart);
    CountsEdit::Choose(d.Doc, d.View, 3);
    const DocumentState state = StateOf(d.Doc);
    EXPECT_EQ(state.Counts, 3);
    CountedDoc reopened(kTitanicPart);
    TakeState(reopened.Doc, state);
    DataDocument::Access{reopened.Doc}.Slice();
    EXPECT_EQ(reopened.Doc.CountsColumn(), 3);
    EXPECT_EQ(CountsOf(reopened.Doc), "122 203 0 178 ");
    EXPECT_EQ(reopened.Doc.History().count(), 0) << "nothing to undo";
    EXPECT_EQ(StateOf(reopened.Doc), state);
}

TEST(CountsReading, TheTitlesCount)
{
    EXPECT_EQ(Counts::RowsCounted(32, 2201), QStringLiteral("32 rows, 2,201 counted"));
    EXPECT_EQ(Counts::RowsCounted(1, 5), QStringLiteral("1 row, 5 counted"));
    EXPECT_EQ(Counts::RowsCounted(1000, 1e9), QStringLiteral("1,000 rows, 1,000,000,000 counted"));
    EXPECT_EQ(Counts::Grouped(0), QStringLiteral("0"));
    EXPECT_EQ(Counts::Grouped(999), QStringLiteral("999"));
    EXPECT_EQ(Counts::Grouped(123456), QStringLiteral("123,456"));
}

// The levels stand in order of the observations they count, and a level held only by rows
// counted 0 is none; without the counts, in order of their rows again.
TEST(CountsEdit, LevelsCountTheObservations)
{
    CountedDoc d(QStringLiteral("g,n\na,1\nb,1\na,1\nc,0\nb,5\n"));
    const auto levels = [&] {
        std::vector<QString> labels;
        d.Doc.Model().Names(d.Doc.Model().CategoricalOfColumn(1), labels);
        std::string text;
        for (std::size_t i = 1; i < labels.size(); ++i) text += labels[i].toStdString() + ' ';
        return text;
    };
    const std::string byRows = levels();
    EXPECT_EQ(byRows.size(), 6u) << byRows; // a b c, in the order of their rows
    CountsEdit::Choose(d.Doc, d.View, 2);
    EXPECT_EQ(levels(), "b a ");
    const int g = d.Doc.Model().CategoricalOfColumn(1);
    EXPECT_EQ(d.Doc.Model().Code()[static_cast<std::size_t>(g)][4], 0) << "row 4, counted 0, holds no level";
    ASSERT_TRUE(d.Doc.Undo());
    EXPECT_EQ(levels(), byRows);
}
