// The fitted surface of triples given with counts: lm(..., weights) on R's side, that is the
// surface of the triples repeated their counts times, at every node of a 5 x 5 grid
// (tests/fixtures/plots/counts/counted-fits-reference.txt).
#include "numerics/ReferenceValues.h"
#include "plots/threed/ResponseSurface.h"
#include "plots/threed/Triples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

TEST(CountedSurface, GridAgreesWithROnTheRepeatedTriples)
{
    const ReferenceValues& r = ReferenceValues::Get("../plots/counts/counted-fits-reference.txt");
    ThreeD::Triples cases;
    cases.X = r.Array("triples.x");
    cases.Y = r.Array("triples.y");
    cases.Z = r.Array("triples.z");
    std::vector<double> counts = r.Array("triples.w");
    for (const auto& [name, model] : {std::pair{"linear", ThreeD::SurfaceModel::Linear},
                                      std::pair{"quadratic", ThreeD::SurfaceModel::Quadratic}}) {
        const auto grid = ThreeD::SurfaceGrid(cases, model, 4, 4, counts);
        ASSERT_TRUE(grid.has_value()) << name;
        const std::vector<double>& expected = r.Raw(std::string("triples.") + name);
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j <= 4; ++j) {
                const double e = expected[static_cast<std::size_t>(5 * i + j)];
                EXPECT_LE(std::fabs(grid->Cell(i, j) - e), 1e-12 * std::max(1.0, std::fabs(e))) << name << " " << i << ", " << j;
            }
    }
    // A case counted 0 weighs nothing: a quadratic of six terms is not found from five cases
    // with weight, however many are given.
    cases.X = {0, 1, 2, 3, 1, 2, 3};
    cases.Y = {0, 1, 1, 2, 3, 5, 8};
    cases.Z = {0, 1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(ThreeD::SurfaceGrid(cases, ThreeD::SurfaceModel::Quadratic, 4, 4, {0, 1, 1, 1, 1, 1, 1}).has_value());
    EXPECT_FALSE(ThreeD::SurfaceGrid(cases, ThreeD::SurfaceModel::Quadratic, 4, 4, {0, 1, 1, 1, 1, 1, 0}).has_value());
}
