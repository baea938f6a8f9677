// The sheets that write a column, and the residuals dialog, compute it beside the window on
// large data: while the work is held nothing is written and the sheet stays open; the user's
// Cancel writes nothing and leaves the sheet open for another try; let run, the column lands
// whole, each of its cells the one the sheet's own rule gives, and the sheet closes.
#include "CalculateWindowAccess.h"
#include "EditHarness.h"
#include "ResidualsWindowAccess.h"
#include "SplitWindowAccess.h"
#include "TransformWindowAccess.h"
#include "common/BesideWait.h"
#include "edit/CalculateWindow.h"
#include "edit/ResidualsWindow.h"
#include "edit/SplitWindow.h"
#include "edit/TransformWindow.h"
#include "model/SheetModel.h"
#include "windowkit/SnapshotWork.h"

#include <QSlider>
#include <QUndoStack>

#include <cmath>
#include <functional>

using namespace EditTest;

namespace {

// Rows past the threshold from which a derivation runs beside its window.
constexpr int kRows = SnapshotWork::BesideRows + 1000;

// X: 0 .. 999 over and over, Y: 0 .. 6.
QString LargeTable()
{
    QString text = QStringLiteral("X\tY\n");
    for (int r = 0; r < kRows; ++r) text += QString::number(r % 1000) + u'\t' + QString::number(r % 7) + u'\n';
    return text;
}

int X(int r) { return r % 1000; }
int Y(int r) { return r % 7; }

class SheetsBesideTest : public SheetTest {};

TEST_F(SheetsBesideTest, AColumnComputedBesideLandsWholeAndACancelWritesNothing)
{
    // One sheet to run through the shared steps below. An empty heading means that the heading is
    // not compared.
    struct Case {
        const char* item;
        // Opens the sheet and sets its choices.
        std::function<EditSheet*()> open;
        QString heading;
        // The cell of row r (from 0) the sheet's rule gives.
        std::function<QString(int r)> cell;
    };
    // Declared ahead of the cases because two lambdas hold it by reference: opening the split
    // sheet sets it, and the cell rule reads it later, once the column is written.
    double split = 0;
    const std::vector<Case> cases = {
        {"EditTransform",
         [this]() -> EditSheet* {
             auto* sheet = OpenSheet<TransformWindow>("EditTransform");
             if (sheet) Choose(TransformWindow::Access{*sheet}.TMenu(), QStringLiteral("Square"));
             return sheet;
         },
         QStringLiteral("Square(X)"), [](int r) { return QString::number(X(r) * X(r)); }},
        {"EditDifference", [this]() -> EditSheet* { return OpenSheet<CalculateWindow>("EditDifference"); },
         QStringLiteral("X-Y"), [](int r) { return QString::number(X(r) - Y(r)); }},
        {"EditSplit",
         [this, &split]() -> EditSheet* {
             auto* sheet = OpenSheet<SplitWindow>("EditSplit");
             if (!sheet) return nullptr;
             SplitWindow::Access reach{*sheet};
             reach.SplitSlider()->setValue(reach.SplitSlider()->maximum() / 2);
             // The split is read while the sheet is open, since the sheet is gone by the time the
             // cells are compared.
             split = reach.Grid()->Value(reach.SplitSlider()->value());
             return sheet;
         },
         QString(), [&split](int r) { return X(r) >= split ? QStringLiteral("Yes") : QStringLiteral("No"); }},
    };
    Show(LargeTable());
    // Fewer rows than kRows could fall below the threshold, and the work would then not run beside
    // the window at all.
    ASSERT_EQ(data->Model().Observations(), kRows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Baselines are taken anew for each case. The Undo at the end of the loop brings the table
        // back to this column count, so the cases do not build on each other.
        const int columns = Columns();
        const int edits = data->UndoStack().index();
        // A QPointer turns null when the sheet is deleted, which lets the checks below tell a
        // closed sheet from an open one without touching freed memory.
        QPointer<EditSheet> sheet = c.open();
        ASSERT_NE(sheet.data(), nullptr);
        {
            // The work is held for as long as this object lives. The Cancel has to come inside the
            // block: once the hold is released, the work could finish and write before it was
            // cancelled.
            BesideWait::HeldSteps held;
            Buttons(*sheet).ActionButton()->click();
            Settle();
            ASSERT_TRUE(sheet);
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_TRUE(Buttons(*sheet).Working()->Running());
            EXPECT_EQ(Columns(), columns) << "written before its work ended";
            Buttons(*sheet).Working()->CancelByUser();
        }
        // Wait for the steps to end before handling events: whatever a step posted is then already
        // in the queue, and the next line delivers it before the columns are counted.
        ASSERT_TRUE(BesideWait::StepsEnd());
        QCoreApplication::processEvents(); // what a cancelled work wrongly posted would write now
        Settle();
        ASSERT_TRUE(sheet) << "a Cancel closed the sheet";
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(Columns(), columns) << "a cancelled work wrote";
        EXPECT_EQ(data->UndoStack().index(), edits) << "a cancelled work left an edit";

        // The same sheet, with its choices untouched, is run again, which shows that a Cancel
        // leaves it usable.
        Buttons(*sheet).ActionButton()->click();
        ASSERT_TRUE(BesideWait::AllShown());
        Settle();
        EXPECT_FALSE(sheet) << "the sheet stayed open after its edit";
        ASSERT_EQ(Columns(), columns + 1);
        // The column counts as a single edit, so the one Undo below takes it away whole.
        EXPECT_EQ(data->UndoStack().index(), edits + 1);
        if (!c.heading.isEmpty()) EXPECT_EQ(Heading(columns), c.heading);
        const SheetModel& cells = *data->Model().Sheet();
        // Counts all the wrong cells but reports the first three, so that a broken rule does not
        // print thousands of failures. As an example, row 1234 has X 234 and Y 2, so its square is
        // 54756 and its difference 232.
        int wrong = 0;
        for (int r = 0; r < kRows; ++r)
            if (cells.Cell(r, columns) != c.cell(r) && ++wrong <= 3)
                ADD_FAILURE() << "row " << r << ": " << cells.Cell(r, columns).toStdString() << " for "
                              << c.cell(r).toStdString();
        EXPECT_EQ(wrong, 0);
        data->Undo();
        ASSERT_EQ(Columns(), columns);
    }
}

TEST_F(SheetsBesideTest, TheResidualsColumnIsMadeBesideAndACancelWritesNothing)
{
    Show(LargeTable());
    QWidget analysis;
    QPointer<ResidualsWindow> dialog = new ResidualsWindow(analysis, *data, {});
    // Holds a plain reference to the dialog, so reach must not be used after the second click has
    // closed it. Its last use is that click.
    ResidualsWindow::Access reach{*dialog};
    // Slot 0 is a filler in both arrays: row r, counted from 0, has its residual and its flag in
    // slot r + 1.
    reach.Residuals().assign(1, 0.0);
    reach.Present().assign(1, false);
    for (int r = 0; r < kRows; ++r) {
        reach.Residuals().push_back(X(r) - 500);
        reach.Present().push_back(r % 3 != 0);
    }
    // With a deviation other than 1, residuals divided by it would differ from the plain ones
    // expected below.
    reach.ResidualStandardDeviation() = 2;
    dialog->open();
    const int columns = Columns();
    {
        BesideWait::HeldSteps held;
        reach.CreateButton()->click();
        Settle();
        ASSERT_TRUE(dialog);
        // The pointer is checked before it is followed, so a click that started no work ends the
        // test here instead of crashing it.
        ASSERT_NE(reach.Working(), nullptr);
        EXPECT_TRUE(reach.Working()->Running());
        EXPECT_EQ(Columns(), columns) << "written before its work ended";
        reach.Working()->CancelByUser();
    }
    ASSERT_TRUE(BesideWait::StepsEnd());
    QCoreApplication::processEvents();
    Settle();
    ASSERT_TRUE(dialog) << "a Cancel closed the dialog";
    EXPECT_EQ(Columns(), columns) << "a cancelled work wrote";

    reach.CreateButton()->click();
    ASSERT_TRUE(BesideWait::AllShown());
    Settle();
    EXPECT_FALSE(dialog);
    ASSERT_EQ(Columns(), columns + 1);
    const SheetModel& cells = *data->Model().Sheet();
    int wrong = 0;
    for (int r = 0; r < kRows; ++r) {
        // Rows 0, 3, 6 and so on are not present and must stay empty, although a residual is
        // stored for them: row 0 gives an empty cell, row 1 gives -499.
        const QString expected = r % 3 != 0 ? QString::number(X(r) - 500) : QString();
        if (cells.Cell(r, columns) != expected && ++wrong <= 3)
            ADD_FAILURE() << "row " << r << ": " << cells.Cell(r, columns).toStdString() << " for " << expected.toStdString();
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
