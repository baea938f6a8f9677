// A categorical variable's texts kept as codes into its distinct texts, read and written as
// a plain array of texts; and the flat table that numbers distinct keys.
#include "model/CategoricalColumn.h"
#include "model/HashSlots.h"
#include "PlainData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(CategoricalColumn, ReadsAndWritesAsAnArrayOfTexts)
{
    const std::vector<QString> plain = {QString(), "b", "a", "", "b", "A"};
    CategoricalColumn column(plain);
    EXPECT_EQ(std::vector<QString>(column), plain);
    EXPECT_EQ(UBound(column), 5);
    // Equal texts share a code; the empty text is code 0 and case counts.
    EXPECT_EQ(column.Texts(), 3u);
    EXPECT_EQ(column.CodeAt(1), column.CodeAt(4));
    EXPECT_EQ(column.CodeAt(3), 0u);
    EXPECT_NE(column.CodeAt(2), column.CodeAt(5));

    column[2] = "b";
    column[3] = column[5];
    column[4] = "";
    column[5] = "new";
    // A cell kept aside is a copy: assigning to it leaves the column as it is.
    auto kept = column[1];
    kept = "changed";
    EXPECT_EQ(kept, "changed");
    const CategoricalColumn& read = column;
    EXPECT_EQ(std::vector<QString>(read), std::vector<QString>({QString(), "b", "b", "A", "", "new"}));
    EXPECT_EQ(read.CodeAt(2), read.CodeAt(1));
    EXPECT_EQ(read.CodeAt(4), 0u);
    EXPECT_TRUE(read[4].isEmpty());
    EXPECT_EQ(column, CategoricalColumn(std::vector<QString>({QString(), "b", "b", "A", QString(), "new"})));
    EXPECT_FALSE(column == CategoricalColumn(std::vector<QString>({QString(), "b", "b", "a", "", "new"})));
}

TEST(CategoricalColumn, ASetTextFindsTheCodesAddedBeforeIt)
{
    CategoricalColumn column(5); // observations 1 .. 4
    column.SetCode(1, column.AddText("x"));
    column.SetCode(2, column.AddText("y"));
    column.Set(3, "x");
    column.Set(4, "z");
    column.Set(2, "z");
    EXPECT_EQ(column.Texts(), 3u);
    EXPECT_EQ(column.CodeAt(3), column.CodeAt(1));
    EXPECT_EQ(column.CodeAt(2), column.CodeAt(4));
}

TEST(CategoricalColumn, ANumericColumnAsCategoryKeepsEachCellsText)
{
    // Distinct forms of one value are distinct texts; a marker is missing in both views.
    const auto data = ModelTest::Load("N\n1.50\n1.5\n-0\n0\n1e-05\n1E-05\n007\n7\nNA\n1.5\n1.5\n1.5\n1.5\n1.5\n"
                                      "1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n"
                                      "1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n1.5\n");
    ASSERT_EQ(data->CategoricalOfColumn(1), 1);
    ASSERT_EQ(data->NumericOfColumn(1), 1);
    const CategoricalColumn& texts = data->Categorical()[1];
    const std::vector<QString> expected = {"1.50", "1.5", "-0", "0", "1e-05", "1E-05", "007", "7", ""};
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(texts[static_cast<std::size_t>(j)], expected[static_cast<std::size_t>(j - 1)]) << j;
    EXPECT_EQ(texts.CodeAt(2), texts.CodeAt(46));
}

TEST(HashSlots, KeysSharingAHashKeepTheirOwnNumbersAcrossGrowth)
{
    // Every key hashes alike, so each lookup walks the collisions and growth must keep them.
    std::vector<std::string> keys{""};
    HashSlots table;
    auto insert = [&](const std::string& key) {
        const auto found = table.Insert(42, [&](std::uint32_t n) { return keys[n] == key; });
        if (found.second) keys.push_back(key);
        return found;
    };
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(insert(std::to_string(i)), std::make_pair(static_cast<std::uint32_t>(i), true));
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(insert(std::to_string(i)), std::make_pair(static_cast<std::uint32_t>(i), false));
    EXPECT_EQ(table.Size(), 100u);
    EXPECT_EQ(table.Find(42, [&](std::uint32_t n) { return keys[n] == "77"; }), 77u);
    EXPECT_EQ(table.Find(42, [&](std::uint32_t n) { return keys[n] == "101"; }), 0u);
    EXPECT_EQ(HashSlots().Find(42, [](std::uint32_t) { return true; }), 0u);
}

} // namespace
