// The multivariate window's figures on a table given as counts, against R on the table with
// each row repeated its count times (make-counted-star-reference.R): the Chi page's distances
// from the counted mean and covariance, each row drawn once at the quantile of the middle of
// its observations' positions (a row counted 0 too), and the correlations that shade the
// matrix.
#include "StarPagesHarness.h"

#include "model/NumberColumn.h"
#include "plots/star/ChiSquareDistances.h"
#include "plots/star/MatrixPlot.h"

#include <string>

using StarPagesTest::At;
using StarPagesTest::StarPageTest;

namespace {

const PlotsTest::Reference& CountedStarR()
{
    static const PlotsTest::Reference reference("starpages/counted-star-reference.txt");
    return reference;
}

const QString kCountedStarTable = QStringLiteral("x1\tx2\tx3\n2.5\t1.2\t10\n3.1\t0.4\t12\n4.7\t2.2\t9\n5.0\t3.1\t15\n"
                                                 "6.2\t2.0\t11\n3.3\t5.5\t13\n7.9\t1.7\t8\n4.4\t2.9\t14\n");

} // namespace

class StarCountedTest : public StarPageTest {
protected:
    void LoadCounted()
    {
        Load(kCountedStarTable, {"x1", "x2", "x3"});
        data->SetCount(NumberColumn(std::vector<double>{0, 3, 0, 5, 1000, 2, 7, 1, 4}));
        ASSERT_TRUE(data->Counted());
    }
};

TEST_F(StarCountedTest, ChiDistancesAndQuantilesAreThoseOfTheRepeatedRows)
{
    LoadCounted();
    const auto points = Multivariate::ChiSquarePointsOf(*data, star);
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->Distance.size(), At(9)) << "each row once, the row counted 0 too";
    for (int r = 1; r <= 8; ++r) {
        const int row = points->Observation[At(r)];
        const double d2 = CountedStarR()("d2." + std::to_string(row)), q = CountedStarR()("q." + std::to_string(row));
        EXPECT_NEAR(points->Distance[At(r)], d2, 1e-12 * d2) << "row " << row;
        EXPECT_NEAR(points->Quantile[At(r)], q, 1e-12 * q) << "row " << row;
    }
}

TEST_F(StarCountedTest, MatrixCorrelationsAreThoseOfTheRepeatedRows)
{
    LoadCounted();
    using Multivariate::CorrelationKind;
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) {
            if (a == b) continue;
            const std::string cell = std::to_string(a) + "." + std::to_string(b);
            const int va = data->ContinuousID(QStringLiteral("x%1").arg(a)), vb = data->ContinuousID(QStringLiteral("x%1").arg(b));
            EXPECT_NEAR(Multivariate::CellCorrelation(*data, va, vb, CorrelationKind::Pearson),
                        CountedStarR()("pearson." + cell), 1e-12)
                << cell;
            EXPECT_NEAR(Multivariate::CellCorrelation(*data, va, vb, CorrelationKind::Spearman),
                        CountedStarR()("spearman." + cell), 1e-12)
                << cell;
        }
}
