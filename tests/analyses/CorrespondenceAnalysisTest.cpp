// The correspondence window's analysis as numbers, before any drawing: hair by eye colour
// counted from a data set with counts (R's HairEyeColor, its sexes added together), against
// R's singular value decomposition of the Pearson residuals; a stopped analysis with its
// table and no decomposition.
#include "analyses/CorrespondenceAnalysis.h"
#include "data/DataWindow.h"
#include "model/DataModel.h"

#include "DataFixtures.h"
#include "FrozenValues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

using namespace Multivariate;

namespace {

double HairEyeReference(const std::string& key) { return AnalysesTest::Frozen("correspondence-reference.txt", key); }

} // namespace

TEST(CorrespondenceOf, CountedHairByEyeAgreesWithRsSvd)
{
    auto data = AnalysesTest::DataFromFixture("counts/hair-eye-colour.txt");
    ASSERT_EQ(data->ChooseCounts(4), QString());
    const DataModel& model = data->Model();
    const Correspondence analysis =
        CorrespondenceOf(model, model.CategoricalID("Hair"), model.CategoricalID("Eye"));
    ASSERT_TRUE(analysis.Decomposed.has_value());
    const Decomposition& d = *analysis.Decomposed;
    ASSERT_EQ(UBound(d.Eigen), 4);
    const double largest = HairEyeReference("hair.eigen1");
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(d.Eigen[static_cast<std::size_t>(k)], HairEyeReference("hair.eigen" + std::to_string(k)),
                    1e-12 * largest)
            << k;
    // Both sides' vectors of a dimension agree with R's up to one sign.
    for (int k = 1; k <= 2; ++k) {
        const auto reference = [k](const char* side, const QString& level) {
            return HairEyeReference(std::string("hair.") + side + "." + level.toStdString() + "." + std::to_string(k));
        };
        const double sign = d.RowVectors.Cell(1, k) * reference("row", analysis.Table.Row[1]) < 0 ? -1.0 : 1.0;
        for (int r = 1; r <= 4; ++r)
            EXPECT_NEAR(sign * d.RowVectors.Cell(r, k), reference("row", analysis.Table.Row[static_cast<std::size_t>(r)]),
                        1e-12)
                << k << ", row " << r;
        for (int c = 1; c <= 4; ++c)
            EXPECT_NEAR(sign * d.ColumnVectors.Cell(c, k),
                        reference("column", analysis.Table.Column[static_cast<std::size_t>(c)]), 1e-12)
                << k << ", column " << c;
    }
    // A stop raised ends it with the table counted and no decomposition.
    const std::atomic<bool> stop{true};
    const Correspondence stopped = CorrespondenceOf(model, model.CategoricalID("Hair"), model.CategoricalID("Eye"), {}, &stop);
    EXPECT_FALSE(stopped.Decomposed);
    EXPECT_FALSE(stopped.Table.Refused);
}
