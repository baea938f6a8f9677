// Model terms resolved against a data window, and their design data.
#include "DataFixture.h"
#include "common/DataWindowAccess.h"

#include "model/ModelClass.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"

#include <gtest/gtest.h>

using DataTest::Items;
using DataTest::Load;

namespace {

// G has levels a (3 rows) then b (2 rows); H levels c, d; row 5 has no X.
const QString Table = "Y\tX\tG\tH\n1\t2\ta\tc\n2\t3\tb\tc\n3\t4\ta\td\n4\t5\tb\tc\n5\t*\ta\tc\n6\t7\t*\td";

// Serves both Variable and Code, whose lists run in parallel: the k-th code belongs to the k-th
// variable of term t.
std::vector<int> Factors(const std::vector<IntegerVector>& v, int t) { return Items(v[static_cast<std::size_t>(t)].Element); }

TEST(ModelTerms, TermsResolveToIndicesAndLevelCodes)
{
    auto data = Load(Table);
    // The flags pair with the terms by position and say which are included; here all eight are.
    const ModelClass model = ModelTerms::FromTerms(data->Model(), {"Constant", "X", "G:b", "X^2", "G:b * X", "G:a * H:d", "Q", "G:zz"},
                                                   {true, true, true, true, true, true, true, true});
    const int x = data->Model().ContinuousID("X");
    const int g = data->Model().CategoricalID("G");
    const int h = data->Model().CategoricalID("H");
    EXPECT_EQ(model.Variables, 8);
    // The mains are Constant, X, G:b, Q and G:zz, so terms that cannot be resolved still count.
    // X^2 has two factors and counts as an interaction.
    EXPECT_EQ(model.Mains, 5);
    EXPECT_EQ(model.Interactions, 3);
    // Terms are numbered from 1 but their indices start at 0, with the constant.
    EXPECT_EQ(Items(model.Index), std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Factors(model.Variable, 1), std::vector<int>({0}));
    EXPECT_EQ(Factors(model.Variable, 2), std::vector<int>({x}));
    EXPECT_EQ(Factors(model.Variable, 3), std::vector<int>({g}));
    // Level codes follow descending counts: a has three rows and b two, so b is 2.
    EXPECT_EQ(Factors(model.Code, 3), std::vector<int>({2}));
    EXPECT_EQ(Factors(model.Variable, 4), std::vector<int>({x, x}));
    // A numeric factor has no level, so its code is 0; the square is simply X listed twice.
    EXPECT_EQ(Factors(model.Code, 4), std::vector<int>({0, 0}));
    EXPECT_EQ(Factors(model.Variable, 6), std::vector<int>({g, h}));
    EXPECT_EQ(Factors(model.Code, 6), std::vector<int>({1, 2}));
    EXPECT_EQ(Factors(model.Variable, 7), std::vector<int>({0})); // no such variable
    EXPECT_EQ(Factors(model.Code, 8), std::vector<int>({0}));     // no such level
}

TEST(ModelTerms, DesignData)
{
    auto data = Load(Table);
    const int y = data->Model().ContinuousID("Y");
    const ModelClass model = ModelTerms::FromTerms(data->Model(), {"Constant", "X", "G:b * X", "X^2", "G:a * H:d", "Q"},
                                                   {true, true, true, true, true, false});
    // Y is present in all six rows, so this filter drops none. Rows 5 and 6 go because the
    // included terms need X and G there.
    auto design = ModelTerms::DesignMatrix(model, data->Model(), [&](int j) { return bool(data->Model().Present()[static_cast<std::size_t>(y)][static_cast<std::size_t>(j)]); });
    ASSERT_TRUE(design);
    // Row 5 lacks X and row 6 lacks G: rows 1 to 4 are used.
    EXPECT_EQ(Items(design.Cases), std::vector<int>({1, 2, 3, 4}));
    // The matrix has a row for each included term and a column for each case used. Q is switched
    // off, which leaves five of the six terms.
    ASSERT_EQ(design->Rows, 5);
    ASSERT_EQ(design->Columns, 4);
    // G:b * X equals X where G is b, in cases 2 and 4, and is 0 elsewhere. G:a * H:d is 1 only in
    // case 3, the one case with both levels.
    const double expected[5][4] = {{1, 1, 1, 1}, {2, 3, 4, 5}, {0, 3, 0, 5}, {4, 9, 16, 25}, {0, 0, 1, 0}};
    for (int t = 1; t <= 5; ++t)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(design->Cell(t, j), expected[t - 1][j - 1]) << t << "," << j;
    // Slicing G to no levels leaves no observation in use, so no design comes back even though the
    // filter accepts every row.
    DataWindow::Access{*data}.SliceTo(data->Model().VariableID("G"), {});
    EXPECT_FALSE(ModelTerms::DesignMatrix(model, data->Model(), [](int) { return true; }));
}

} // namespace
