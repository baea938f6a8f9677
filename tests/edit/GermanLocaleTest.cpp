// Numbers are read and written the same under a locale whose decimal mark is a comma: the
// reading of a table, the split grid's values and the columns the editing commands write.
#include "edit/Combination.h"
#include "edit/SplitGrid.h"
#include "edit/Transformation.h"
#include "analyses/DataFixtures.h"
#include "data/ColumnWriter.h"
#include "model/SheetModel.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The German locale for the C library and for Qt while it lives, the previous ones after.
class GermanLocale {
public:
    GermanLocale() : before_(std::setlocale(LC_ALL, nullptr)), qtBefore_(QLocale())
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) {
                Set = true;
                break;
            }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, before_.c_str());
        QLocale::setDefault(qtBefore_);
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    bool Set = false;

private:
    std::string before_;
    QLocale qtBefore_;
};

TEST(GermanLocale, NumbersAreReadAndWrittenWithAPoint)
{
    GermanLocale german;
    if (!german.Set)
        GTEST_SKIP() << "no German locale on this machine (make one with: localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    // The reading: points are decimal points, commas delimiters.
    const auto data = AnalysesTest::DataFromText(QStringLiteral("X,Y,D\n80.7,71.4,2020-01-01T06:00\n3.5,0.25,2020-01-03\n"));
    const SheetModel& sheet = *data->Model().Sheet();
    EXPECT_EQ(sheet.Cell(0, 0), QStringLiteral("80.7"));
    EXPECT_EQ(sheet.Cell(1, 1), QStringLiteral("0.25"));
    const DataModel& model = data->Model();
    const int x = model.NumericOfColumn(1), y = model.NumericOfColumn(2);
    ASSERT_GT(x, 0);
    ASSERT_GT(y, 0);
    EXPECT_EQ(model.Continuous()[static_cast<std::size_t>(x)][2], 3.5);

    // The split grid: equal values split at their own value, shown as written.
    const auto single = SplitGrid::Points({0, 3.5, 3.5});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->Text(0), "3.5");
    const auto grid = SplitGrid::Points({0, 0.5, 0.6, 0.7});
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Text(0), "0.500");

    // The column writers.
    EXPECT_EQ(Combination::Cells(model, x, y, Combination::Operation::Difference), (std::vector<QString>{"9.3", "3.25"}));
    EXPECT_EQ(Combination::Cells(model, x, y, Combination::Operation::Quotient), (std::vector<QString>{"1.13025210084034", "14"}));
    EXPECT_EQ(Transformation::Days(model, model.CategoricalOfColumn(3)), (std::vector<QString>{"0.25", "2"}));
    EXPECT_EQ(ColumnWriter::NumberText(-1234.5e-10), QStringLiteral("-1.2345e-07"));
}

} // namespace
