// The principal components and their scores as numbers, before any text: USArrests against
// R's prcomp (each component up to its sign), and a row missing a value without scores.
#include "analyses/PrincipalComponents.h"
#include "data/DataWindow.h"
#include "model/DataModel.h"

#include "DataFixtures.h"
#include "FrozenValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Multivariate;

namespace {

// A key missing from the reference file is a matter for Frozen; the tests build keys such as
// "arrests.loading2.3", component first and variable second.
double PcaReference(const std::string& key) { return AnalysesTest::Frozen("pca-reference.txt", key); }

std::vector<int> PcaVariables(const DataModel& model, std::initializer_list<const char*> names)
{
    // The variable list counts from 1, so slot 0 holds a filler. Murder sits at vid[1], which is
    // why Loading(a, b) below runs b from 1 to 4.
    std::vector<int> vid{0};
    for (const char* name : names) vid.push_back(model.ContinuousID(QString::fromLatin1(name)));
    return vid;
}

} // namespace

TEST(PrincipalComponents, SharesLoadingsAndScoresAgreeWithRsPrcomp)
{
    auto data = AnalysesTest::DataFromFixture("usarrests.txt");
    const std::vector<int> vid = PcaVariables(data->Model(), {"Murder", "Assault", "UrbanPop", "Rape"});
    const std::optional<Components> components = PrincipalComponents(data->Model(), vid);
    ASSERT_TRUE(components.has_value());
    ASSERT_EQ(components->Count, 4);
    const std::vector<std::vector<double>> scores = ComponentScores(data->Model(), vid, *components);
    for (int a = 1; a <= 4; ++a) {
        const std::string component = std::to_string(a);
        const double percent = PcaReference("arrests.percent" + component);
        // The tolerance is relative: a share of 62 percent may differ by about 6e-11.
        EXPECT_NEAR(components->Percent[static_cast<std::size_t>(a)], percent, 1e-12 * percent) << a;
        // Eigenvectors are determined up to sign: R's first loading's sign decides.
        const double sign = components->Loading(a, 1) * PcaReference("arrests.loading" + component + ".1") < 0 ? -1 : 1;
        // One sign is settled per component and applied to all its loadings and scores. Choosing a
        // sign for each number would hide a loading whose sign is wrong relative to the others.
        for (int b = 1; b <= 4; ++b)
            EXPECT_NEAR(sign * components->Loading(a, b), PcaReference("arrests.loading" + component + "." + std::to_string(b)),
                        1e-12)
                << a << "," << b;
        // With four standardized variables the variances add up to 4, so a component's variance is
        // percent / 100 * 4 = percent / 25. Its root is the typical size of a score, and the
        // tolerance is scaled by it because a score near zero has no useful relative error.
        const double spread = std::sqrt(percent / 25);
        // Scores are indexed by component from 1 but by row from 0, while the reference numbers
        // its rows from 1.
        for (int i = 1; i <= 50; ++i)
            EXPECT_NEAR(sign * scores[static_cast<std::size_t>(a)][static_cast<std::size_t>(i - 1)],
                        PcaReference("arrests.score" + component + "." + std::to_string(i)), 1e-12 * spread)
                << a << "," << i;
    }
}

TEST(PrincipalComponents, ARowMissingAValueHasNoScoreAndAnEmptyCell)
{
    // The second row has X but no Y, leaving three complete rows for the components.
    auto data = AnalysesTest::DataFromText(QStringLiteral("X\tY\n1\t2\n2\t\n3\t5\n4\t3\n"));
    const std::vector<int> vid = PcaVariables(data->Model(), {"X", "Y"});
    const std::optional<Components> components = PrincipalComponents(data->Model(), vid);
    ASSERT_TRUE(components.has_value());
    const std::vector<std::vector<double>> scores = ComponentScores(data->Model(), vid, *components);
    for (int a = 1; a <= 2; ++a) {
        const std::vector<double>& column = scores[static_cast<std::size_t>(a)];
        ASSERT_EQ(column.size(), 4u);
        // The incomplete row keeps its place as a NaN, so scores stay lined up with the rows of
        // the data.
        EXPECT_TRUE(std::isnan(column[1])) << a;
        const std::vector<QString> texts = ScoreTexts(column);
        EXPECT_EQ(texts[1], QString()) << a;
        for (std::size_t i : {0u, 2u, 3u}) {
            EXPECT_TRUE(std::isfinite(column[i])) << a << "," << i;
            // The text must carry nearly all the digits of a double, so that reading it back loses
            // almost nothing.
            EXPECT_NEAR(texts[i].toDouble(), column[i], 1e-14 * std::abs(column[i])) << a << "," << i;
        }
    }
}
