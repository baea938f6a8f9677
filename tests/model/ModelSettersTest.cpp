// The model's few setters beside the document's edits: each changes what exists and nothing
// else, and the type flags tell whether they changed (the document's Undo relies on it to
// count the tallies again only when a type moved).
#include "PlainData.h"

#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Arrays::At;

// N is numeric with two levels in ten rows, so it serves as categorical too; T is text.
std::unique_ptr<ModelTest::PlainData> TwoKinds()
{
    return ModelTest::Load(QStringLiteral("N\tT\n1\ta\n2\tb\n1\ta\n2\tb\n1\ta\n2\tb\n1\ta\n2\tb\n1\ta\n2\tb\n"));
}

TEST(ModelSetters, TypeFlagsChangeOnlyWhereTheVariableExistsAndSayWhetherTheyChanged)
{
    auto data = TwoKinds();
    const int k = data->CategoricalOfColumn(1);
    const int d = data->NumericOfColumn(1);
    ASSERT_GE(k, 1);
    ASSERT_GE(d, 1);
    ASSERT_FALSE(data->TreatAsCategorical()[At(k)]);
    ASSERT_TRUE(data->TreatAsContinuous()[At(d)]);
    const int categoricals = UBound(data->TreatAsCategorical());
    const int numerics = UBound(data->TreatAsContinuous());
    struct Step {
        bool categorical; // which flag
        int variable;
        bool on;
        bool changed;
    };
    const Step steps[] = {
        {true, k, true, true},   {true, k, true, false},  {false, d, false, true}, {false, d, false, false},
        {true, 0, true, false},  {true, categoricals + 1, true, false},
        {false, 0, true, false}, {false, numerics + 1, true, false},
        {false, d, true, true},  {true, k, false, true},
    };
    for (const Step& s : steps) {
        const bool changed = s.categorical ? data->SetTreatAsCategorical(s.variable, s.on) : data->SetTreatAsContinuous(s.variable, s.on);
        EXPECT_EQ(changed, s.changed) << s.categorical << ' ' << s.variable << ' ' << s.on;
    }
    EXPECT_FALSE(data->IsCategoricalColumn(1));
    EXPECT_TRUE(data->IsContinuousColumn(1));
    EXPECT_TRUE(data->IsCategoricalColumn(2));
    EXPECT_EQ(UBound(data->TreatAsCategorical()), categoricals);
    EXPECT_EQ(UBound(data->TreatAsContinuous()), numerics);
}

TEST(ModelSetters, SlicingTakesOutOnlyTheObservationsThatExist)
{
    auto data = TwoKinds();
    for (int j : {0, -1, data->Observations() + 1, 2, 5}) data->SetSliced(j, false);
    std::vector<bool> expected(At(data->Observations()) + 1, true);
    expected[0] = false;
    expected[2] = expected[5] = false;
    EXPECT_EQ(data->Sliced(), expected);
    data->GetGroups();
    EXPECT_EQ(data->Groups()[At(data->CategoricalOfColumn(2))], 2); // a and b both still inside
}

} // namespace
