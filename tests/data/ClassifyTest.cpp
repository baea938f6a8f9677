// Classification of the sheet's columns, and numbers in cell text.
#include "DataFixture.h"

#include "data/CellNumbers.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

using DataTest::Items;
using DataTest::Load;

namespace {

TEST(CellNumbers, SyntaxAndLeadingNumber)
{
    struct Case {
        const char16_t* text;
        bool isNumber;
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"12", true, 12},        {u"-3.5", true, -3.5},   {u"+.5", true, 0.5},
        {u"1.2.3", true, 1.2},    {u"-", true, {}},        {u".", true, {}},
        {u"1e5", false, 1},       {u"1,5", false, 1},      {u" 1", false, {}},
        {u"NA", false, {}},       {u"?", false, {}},       {u"n/a", false, {}},
        {u"nan", false, {}},      {u"inf", false, {}},     {u"0x1A", false, 0},
        {u"12kg", false, 12},     {u"", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellNumbers::IsNumber(c.text), c.isNumber) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(CellNumbers::LeadingNumber(c.text), c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(Classify, KindsOfVariable)
{
    // N numeric with a word later (missing), T text first, E empty first then a number,
    // S exponent first (text), B no values at all.
    auto data = Load("N\tT\tE\tS\tB\n12\tword\t*\t1e5\t*\nNA\t3\t7\t2\t*\n4.5\t4\t8\t3\t*");
    EXPECT_EQ(Items(data->ContinuousVariable), std::vector<QString>({"N", "E"}));
    EXPECT_EQ(Items(data->CategoricalVariable), std::vector<QString>({"T", "S", "B"}));
    EXPECT_EQ(Items(data->Present[1]), std::vector<bool>({true, false, true}));
    EXPECT_EQ(data->Continuous[1][3], 4.5);
    EXPECT_FALSE(data->IntegerValued[1]);
    EXPECT_TRUE(data->IntegerValued[2]);
    EXPECT_EQ(data->ContinuousRange[1], 12 - 4.5);
    EXPECT_EQ(Items(data->Values), std::vector<int>({2, 3, 2, 3, 0}));
    EXPECT_TRUE(data->IsContinuous("n"));
    EXPECT_TRUE(data->IsCategorical("T:word"));
    EXPECT_FALSE(data->IsCategorical("N"));
}

TEST(Classify, FewDistinctNumbersAlsoServeAsCategories)
{
    for (const auto& [distinct, also] : {std::pair{4, true}, std::pair{5, false}}) {
        QString text = "V";
        for (int i = 0; i < 20; ++i) text += QStringLiteral("\n%1").arg(i % distinct);
        auto data = Load(text);
        EXPECT_EQ(data->CategoricalID("V") > 0, also) << distinct;
        if (also) {
            EXPECT_TRUE(data->PossiblyContinuous[1]);
            EXPECT_FALSE(data->TreatAsCategorical[1]);
        }
    }
    auto small = Load("V\n1\n1\n1\n1");
    EXPECT_EQ(small->CategoricalID("V"), 0);
}

TEST(Classify, SameHeadingsAreClassifiedByPosition)
{
    // Two columns headed "" (ragged rows) and two headed "A" of different kinds.
    auto data = Load("A,A\nx,1\ny,2,3,p\nz,4");
    ASSERT_EQ(UBound(data->Variable), 4);
    EXPECT_EQ(data->NumericOfColumn(2), 1);
    EXPECT_EQ(data->CategoricalOfColumn(1), 1);
    EXPECT_EQ(data->NumericOfColumn(3), 2);
    EXPECT_EQ(data->CategoricalOfColumn(4), 2);
    EXPECT_EQ(data->Continuous[1][3], 4);
    EXPECT_EQ(data->Categorical[2][2], "p");
    // The lookups find the first of equal headings.
    EXPECT_EQ(data->VariableID("a"), 1);
}

} // namespace
