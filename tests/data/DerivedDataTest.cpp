// The naming window and the derived-data commands, and the front-window role.
#include "DataFixture.h"
#include "NamingWindowAccess.h"
#include "common/CutWindowAccess.h"
#include "common/TestFiles.h"

#include "model/CellNumbers.h"
#include "data/CutWindow.h"
#include "data/NamingWindow.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"
#include "platform/TestDoubles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using DataTest::Load;

namespace {

// The expected padding follows the digits of the count less one: 1 of 10 stays Obs1 because 9 has
// one digit, 1 of 11 becomes Obs01 because 10 has two, and 7 of 1000 becomes 007. The last number
// may therefore be one digit longer than the rest, as 100 of 100 is beside 99.
TEST(Naming, ZeroPaddedNames)
{
    EXPECT_EQ(DerivedData::Name("Obs", 1, 10), "Obs1");
    EXPECT_EQ(DerivedData::Name("Obs", 10, 10), "Obs10");
    EXPECT_EQ(DerivedData::Name("Obs", 1, 11), "Obs01");
    EXPECT_EQ(DerivedData::Name("", 100, 100), "100");
    EXPECT_EQ(DerivedData::Name("", 99, 100), "99");
    EXPECT_EQ(DerivedData::Name("", 7, 1000), "007");
}

// The second run, with another prefix, must refill the Name column of the first instead of adding
// one: two columns remain, V and Name, and the third row reads P3, not Obs3. Sheet rows and
// columns count from 0, categorical variables from 1.
TEST(Naming, CreateWritesTheNameColumnOnceByName)
{
    auto data = Load("V\n1\n2\n3");
    for (int run = 0; run < 2; ++run) {
        auto* naming = new NamingWindow(*data);
        NamingWindow::Access{*naming}.PrefixField()->setText(run == 0 ? "Obs" : "P");
        naming->CreateButton_Action();
    }
    EXPECT_EQ(data->Model().Sheet()->ColumnCount(), 2);
    EXPECT_EQ(data->Model().Sheet()->Cell(2, 1), "P3");
    EXPECT_EQ(data->Model().CategoricalID("Name"), 1);
    EXPECT_FALSE(data->Model().Sheet()->Editable(1));
}

TEST(Naming, AClosedDataWindowIsNotWrittenTo)
{
    auto data = Load("V\n1\n2\n3");
    auto* naming = new NamingWindow(*data);
    // The data window goes first while the naming window still refers to it, so the reference has
    // to read as empty from here on.
    data.reset();
    EXPECT_FALSE(NamingWindow::Access{*naming}.DataSet());
    // No expectation follows: the check is that the call gets through with its data window gone.
    naming->CreateButton_Action();
}

TEST(Derived, ObservationColumnAndDifferences)
{
    auto data = Load("X\tT\tY\n1\ta\t2\n4\tb\t*\n9\tc\t5");
    // Unlike the Name column, a repeated command adds a second column under the same heading.
    data->_EditObservation_Action();
    data->_EditObservation_Action();
    EXPECT_EQ(data->Model().Sheet()->Heading(3), "Observation");
    EXPECT_EQ(data->Model().Sheet()->Heading(4), "Observation");
    EXPECT_EQ(data->Model().Sheet()->Cell(2, 3), "3");
    data->setWindowTitle("d.txt");
    data->_EditDifferences_Action();
    DataWindow* differences = AppServices::Current().FrontDataWindow();
    // The command's result is found through the front-window role. Were no window opened, this
    // could still be the source, which the unique_ptr owns, and the delete below would free it
    // twice.
    ASSERT_NE(differences, data.get());
    EXPECT_EQ(differences->windowTitle(), "Differences d.txt");
    EXPECT_EQ(differences->Model().Sheet()->Heading(0), "X");
    // X runs 1, 4, 9, so its differences are 3 and 5, and three rows leave two.
    EXPECT_EQ(differences->Model().Sheet()->Cell(0, 0), "3");
    EXPECT_EQ(differences->Model().Sheet()->Cell(1, 0), "5");
    // T is text and is passed over, so column 1 is Y. The expected -2 is 0 - 2: the missing second
    // cell enters as 0.
    EXPECT_EQ(differences->Model().Sheet()->Cell(0, 1), "-2");
    EXPECT_EQ(differences->Model().Observations(), 2);
    EXPECT_EQ(differences->Model().OriginalVariables(), 0);
    delete differences;
}

// Each difference is written as R prints it, with no more decimals than its two operands
// (make-differences-reference.R: 89.4 - 80.7 is 8.7, not 8.700000000000003), in the text that
// reads back as the value the derived column holds, so a saved and reopened copy agrees.
TEST(Derived, DifferencesFollowTheirOperandsDecimalsAsRPrintsThem)
{
    const QStringList lines = QString::fromUtf8(TestFiles::Bytes(QStringLiteral(TAVRIN_FIXTURES "/data/differences-reference.txt")))
                                  .split(u'\n', Qt::SkipEmptyParts);
    // A short or empty read would leave the loops below little or nothing to compare, and the test
    // would pass without proof.
    ASSERT_GT(lines.size(), 80);
    QString text = "X";
    QStringList expected;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QStringList fields = lines[k].split(u'\t');
        ASSERT_EQ(fields.size(), 2);
        text += u'\n' + fields[0];
        if (k > 1) expected << fields[1];
    }
    auto data = Load(text);
    data->_EditDifferences_Action();
    DataWindow* differences = AppServices::Current().FrontDataWindow();
    ASSERT_NE(differences, data.get());
    ASSERT_EQ(differences->Model().Observations(), expected.size());
    for (int k = 1; k <= differences->Model().Observations(); ++k) {
        const QString cell = differences->Model().Sheet()->Cell(k - 1, 0);
        EXPECT_EQ(cell.toStdString(), expected[k - 1].toStdString()) << k;
        // Compared without tolerance. The sheet counts rows from 0, the model's arrays count
        // variables and observations from 1, hence k - 1 beside k.
        EXPECT_EQ(differences->Model().Continuous()[1][static_cast<std::size_t>(k)], CellNumbers::LeadingNumber(cell)) << k;
    }
    delete differences;
}

TEST(Derived, SliceCopyHoldsTheTickedRows)
{
    auto data = Load("G\tV\na\t1\nb\t2\na\t3\n*\t4");
    data->setWindowTitle("src");
    AppServices::Current().SetFrontDataWindow(data.get());
    auto* slice = new CutWindow(*data);
    // The first level is a, held by rows 1 and 3, so the copy's second row has V = 3; the row with
    // the missing label stays out.
    CutWindow::Access{*slice}.Tick(0);
    slice->PushButton1_Action();
    DataWindow* copy = AppServices::Current().FrontDataWindow();
    ASSERT_NE(copy, data.get());
    EXPECT_EQ(copy->windowTitle(), "Slice from src");
    EXPECT_EQ(copy->Model().Observations(), 2);
    EXPECT_EQ(copy->Model().Sheet()->Cell(1, 1), "3");
    EXPECT_EQ(UBound(copy->Model().Observation()), 2);
    delete copy;
    slice->close();
}

// Two headings differing only in letter case are two variables: the slice takes the one
// its popup shows, whichever comes first in the file.
TEST(Derived, SliceCopyTakesTheVariableChosenNotItsNamesake)
{
    const char* text = "g\tG\tN\na\tx\t1\nb\ty\t2\nc\ty\t3\na\tx\t4\nb\ty\t5\nc\tx\t6\na\ty\t7\nb\tx\t8\nc\ty\t9";
    struct Case {
        const char* heading;
        const char* level;
        int rows;          // counted by hand in the text above
        const char* first; // the N of the first row copied
    };
    // Each level of g has three rows, those of G four and five, so the row count alone shows which
    // variable was used.
    for (const Case& c : {Case{"G", "x", 4, "1"}, Case{"G", "y", 5, "2"}, Case{"g", "c", 3, "3"}, Case{"g", "a", 3, "1"}}) {
        auto data = Load(text);
        AppServices::Current().SetFrontDataWindow(data.get());
        auto* slice = new CutWindow(*data);
        CutWindow::Access reach{*slice};
        // findText matches case by default, which keeps g and G apart; it gives -1 when nothing
        // matches.
        const int item = reach.GroupMenu()->findText(QString::fromLatin1(c.heading));
        ASSERT_GE(item, 0) << c.heading;
        // The variable is chosen before the tick, because the levels to tick are those of the
        // chosen variable.
        reach.GroupMenu()->setCurrentIndex(item);
        ASSERT_TRUE(reach.Tick(QString::fromLatin1(c.level))) << c.heading << " " << c.level;
        slice->PushButton1_Action();
        DataWindow* copy = AppServices::Current().FrontDataWindow();
        ASSERT_NE(copy, data.get()) << c.heading << " " << c.level;
        EXPECT_EQ(copy->Model().Observations(), c.rows) << c.heading << " " << c.level;
        // The count check above does not stop the test, so an empty copy must not have its first
        // cell read.
        if (copy->Model().Observations() > 0) EXPECT_EQ(copy->Model().Sheet()->Cell(0, 2), c.first) << c.heading << " " << c.level;
        delete copy;
        slice->close();
    }
}

TEST(FrontRole, ClosingTheFrontDataWindowHandsTheRoleOver)
{
    auto* first = new DataWindow();
    auto* second = new DataWindow();
    // Constructing a data window is enough to take the role, so the later one holds it.
    EXPECT_EQ(AppServices::Current().FrontDataWindow(), second);
    second->close();
    // Checked before the delete: closing alone must give up the role, while the object still
    // exists.
    EXPECT_NE(AppServices::Current().FrontDataWindow(), second);
    delete second;
    delete first;
    EXPECT_EQ(AppServices::Current().FrontDataWindow(), nullptr);
}

} // namespace
