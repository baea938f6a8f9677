// The colouring is read by its column: where two columns share a heading, the histogram's
// and kernel plot's colouring and the time plot's groups follow the column the data
// window colours by, never the first column of that heading.
#include "model/PlainData.h"
#include "plots/time/Series.h"
#include "plots/univariate/Colouring.h"

#include <gtest/gtest.h>

namespace {

// Columns 1 and 2 headed g (one level, a; two levels, u and v), 3 and 4 headed x (six
// distinct values each, so numeric only), 5 the time t. Categorical g, g: 1, 2; numeric
// x, x, t: 1, 2, 3.
const char* const kShared = "g\tg\tx\tx\tt\n"
                            "a\tu\t1\t16\t1\na\tv\t2\t15\t2\na\tu\t3\t14\t3\n"
                            "a\tv\t4\t13\t4\na\tu\t5\t12\t5\na\tv\t6\t11\t6\n";

TEST(ColouringColumn, UnivariateColouringIsTheColouringColumns)
{
    struct Case {
        int column;
        Univariate::Colouring::Kind kind;
        int variable;
        int levels;
    };
    const Case cases[] = {
        {1, Univariate::Colouring::Kind::Levels, 1, 1},
        {2, Univariate::Colouring::Kind::Levels, 2, 2},
        {3, Univariate::Colouring::Kind::Shade, 1, 0},
        {4, Univariate::Colouring::Kind::Shade, 2, 0},
    };
    auto data = ModelTest::Load(QString::fromLatin1(kShared));
    for (const Case& c : cases) {
        data->SetColourVariable(c.column);
        const Univariate::Colouring colouring = Univariate::ColouringOf(*data);
        EXPECT_EQ(colouring.Is, c.kind) << c.column;
        EXPECT_EQ(colouring.Variable, c.variable) << c.column;
        EXPECT_EQ(colouring.Levels, c.levels) << c.column;
    }
}

TEST(ColouringColumn, TimeSeriesGroupsByTheColouringColumn)
{
    auto data = ModelTest::Load(QString::fromLatin1(kShared));
    data->SetColourVariable(2);
    const TimeSeries::Series series = TimeSeries::Extract(*data, 3, 2, QStringLiteral("x"), QStringLiteral("None"));
    EXPECT_EQ(series.ColourID, 2);
    EXPECT_EQ(series.Levels, data->Code()[2]); // every row has both values: one pair per row
    EXPECT_EQ(series.LevelCounts, (std::vector<double>{0, 3, 3}));
    EXPECT_EQ(series.Response, (std::vector<double>{0, 16, 15, 14, 13, 12, 11}));
}

} // namespace
