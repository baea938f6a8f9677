// The fitted surface of triples given with counts: lm(..., weights) on R's side, that is the
// surface of the triples repeated their counts times, at every node of a 5 x 5 grid
// (tests/fixtures/plots/counts/counted-fits-reference.txt); and the window's surface on a
// table given as counts, that of the table with each row repeated.
#include "Plot3DHarness.h"

#include "app/CountedTables.h"
#include "numerics/ReferenceValues.h"
#include "windowkit/CountsNote.h"
#include "plots/threed/ResponseSurface.h"
#include "plots/threed/Triples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// A row counted 0 inside the ranges: both tables give the window the same cube, and the
// counted surface's nodes are the repeated rows' to rounding.
class CountedPlot3DTest : public Plot3DTest::Plot3DWindowTest {};

TEST_F(CountedPlot3DTest, SurfaceIsThatOfTheRepeatedRows)
{
    const QString table = QStringLiteral("X\tY\tZ\tn\n1\t3\t2.2\t4\n2\t1\t3.1\t1\n3\t4\t5.6\t250\n4\t1\t4.4\t2\n5\t5\t8.9\t7\n"
                                         "6\t9\t12.3\t1\n2.5\t2\t3.3\t3\n3.5\t6\t7.7\t9\n1.5\t5\t4.1\t5\n5.5\t3\t6.6\t2\n"
                                         "4\t4\t1\t0\n");
    std::vector<Matrix> grids[2];
    for (const bool counted : {false, true}) {
        Open(counted ? table : CountedTables::Expanded(table, false));
        if (counted) ASSERT_EQ(data->ChooseCounts(4), QString());
        Show("Z", "X", "Y");
        for (const char* fit : {"LS Linear", "LS Quadratic"}) {
            Choose(A().ScatterFitMenu(), fit);
            ASSERT_TRUE(A().ScatterDensity().has_value()) << fit;
            grids[counted].push_back(*A().ScatterDensity());
        }
        EXPECT_EQ(window->CountsSaid(), counted ? RowsOnceNotice() : QString());
    }
    for (std::size_t g = 0; g < 2; ++g)
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double e = grids[0][g].Cell(i, j);
                EXPECT_LE(std::fabs(grids[1][g].Cell(i, j) - e), 1e-12 * std::max(1.0, std::fabs(e))) << g << ": " << i << ", " << j;
            }
}
