// The facts that one data set gives the assistant, collected without a window: rows inside
// and outside the slice, empty names and cells, and a numeric variable without values.
#include "assistant/DataRules.h"
#include "common/DataWindowAccess.h"
#include "assistant/window/FactCollection.h"
#include "data/DataWindow.h"
#include "numerics/Clustering.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<DataWindow> Data(const QString& text)
{
    auto window = std::make_unique<DataWindow>();
    window->ImportData(text);
    return window;
}

// Drops the unused slot 0. The vector must hold at least that slot, or the range would begin past
// its end.
std::vector<std::string> Items(const StringVector& v) { return {v.Name.begin() + 1, v.Name.end()}; }

// The cases that belong to level m of function k, both counted from 1.
std::vector<std::string> Subset(const Assistant::DataRules& facts, int k, int m)
{
    return Items(*facts.Subsets[static_cast<std::size_t>(k)]->Vector[static_cast<std::size_t>(m)]);
}

struct Collected {
    Assistant::DataRules facts;
    std::vector<std::string> log;
};

// The callback writes into the local c, so it is good only while CollectData runs. The title Trees
// reappears in the logged lines.
Collected Collect(const DataModel& data)
{
    Collected c;
    FactCollection::CollectData(c.facts, data, QStringLiteral("Trees"), [&c](const std::string& line) { c.log.push_back(line); });
    return c;
}

TEST(FactCollection, CategoricalThenNumericFunctionsParallelOverTheNamedRows)
{
    auto data = Data(QStringLiteral("Eye Colour\tName\tAge\n"
                                    "blue\tAsh\t30\n"
                                    "green\t\t10\n"
                                    "\tCedar\t31\n"
                                    "green\tAsh\t\n"
                                    "blue\tOak\t20\n"));
    const Collected c = Collect(data->Model());
    EXPECT_EQ(c.log, (std::vector<std::string>{"Collected data from Trees"}));
    ASSERT_EQ(c.facts.NumberOfFunctions(), 2);
    // The heading is put in lower case and keeps its blank. Categorical functions come first, then
    // numeric ones, whatever the order of the columns.
    EXPECT_EQ(c.facts.Functions[1], "eye colour");
    EXPECT_EQ(c.facts.Functions[2], "age");
    EXPECT_EQ(c.facts.Categorical, (std::vector<bool>{false, true, false}));
    // A row without a name enters nothing; an empty cell or a missing value only its function.
    EXPECT_EQ(Items(c.facts.Names[1]), (std::vector<std::string>{"Ash", "Ash", "Oak"}));
    // Runs parallel to Names: the second Ash, from the fourth row, goes with green.
    EXPECT_EQ(Items(c.facts.Values[1]), (std::vector<std::string>{"blue", "green", "blue"}));
    // The levels in the data window's order (a tie: the later first), each with its named rows.
    EXPECT_EQ(c.facts.Subsets[1]->Name, (std::vector<std::string>{"", "green", "blue"}));
    // Green stands in two rows, as blue does, but one of them has no name, so its subset holds a
    // single case.
    EXPECT_EQ(Subset(c.facts, 1, 1), (std::vector<std::string>{"Ash"}));
    EXPECT_EQ(Subset(c.facts, 1, 2), (std::vector<std::string>{"Ash", "Oak"}));
    EXPECT_EQ(Items(c.facts.Names[2]), (std::vector<std::string>{"Ash", "Cedar", "Oak"}));
    // 20 comes out as Average and not as the lowest band, so the 10 of the unnamed row counts in
    // fitting the bands although it enters no fact.
    EXPECT_EQ(Items(c.facts.Values[2]), (std::vector<std::string>{"VeryOld", "VeryOld", "Average"}));
    EXPECT_EQ(c.facts.Subsets[2]->Name[1], "VeryYoung");
    ASSERT_TRUE(c.facts.AllNames);
    // One entry for each named row, not for each distinct name: Ash appears twice, and Cedar is
    // listed despite its empty colour.
    EXPECT_EQ(Items(*c.facts.AllNames), (std::vector<std::string>{"Ash", "Cedar", "Ash", "Oak"}));
    // A categorical function keeps an empty slot here, so that one function number indexes all the
    // lists; test the pointer before following it.
    EXPECT_EQ(c.facts.Clusters[1], nullptr);
    ASSERT_NE(c.facts.Clusters[2], nullptr);
}

TEST(FactCollection, ARowOutsideTheSliceJoinsTheSubsetOfItsLabel)
{
    auto data = Data(QStringLiteral("Name\tcolour\theight\n"
                                    "Ash\tblue\t30\n"
                                    "Birch\tgreen\t10\n"
                                    "Cedar\tblue\t31\n"));
    // Leaves Ash outside the slice. The bands of height are then fitted to 10 and 31 alone, and
    // Ash's 30, being nearest to 31, is VeryTall like Cedar's value.
    DataWindow::Access{*data}.SliceTo(1, {QStringLiteral("Birch"), QStringLiteral("Cedar")});
    const Collected c = Collect(data->Model());
    ASSERT_EQ(c.facts.NumberOfFunctions(), 2);
    ASSERT_EQ(c.facts.Functions[1], "colour");
    EXPECT_EQ(c.facts.Subsets[1]->Name[1], "blue");
    EXPECT_EQ(Subset(c.facts, 1, 1), (std::vector<std::string>{"Ash", "Cedar"}));
    EXPECT_EQ(Subset(c.facts, 1, 2), (std::vector<std::string>{"Birch"}));
    // The numeric value outside the slice is banded by the bands fitted inside it.
    EXPECT_EQ(Items(c.facts.Values[2]), (std::vector<std::string>{"VeryTall", "VeryShort", "VeryTall"}));
}

TEST(FactCollection, ANumericVariableWithoutValuesInTheSliceGivesNoFunction)
{
    auto data = Data(QStringLiteral("Name\tcolour\theight\n"
                                    "Ash\tblue\t30\n"
                                    "Birch\tgreen\t10\n"));
    // An empty list of names leaves no row in the slice, so height has no value to fit bands to.
    // Colour needs no fit and is still collected from the rows outside.
    DataWindow::Access{*data}.SliceTo(1, {});
    const Collected c = Collect(data->Model());
    ASSERT_EQ(c.facts.NumberOfFunctions(), 1);
    EXPECT_EQ(c.facts.Functions[1], "colour");
    // Slot 0 and colour make two. An entry left behind for height in just one list would put the
    // functions after it out of step.
    for (std::size_t size : {c.facts.Categorical.size(), c.facts.Names.size(), c.facts.Values.size(),
                             c.facts.Subsets.size(), c.facts.Clusters.size()})
        EXPECT_EQ(size, 2u);
}

TEST(FactCollection, AWindowWithoutNamesIsLoggedAndAddsNothing)
{
    // Neither column is called Name, so no row can be tied to a case.
    auto data = Data(QStringLiteral("x\ty\n1\t2\n"));
    const Collected c = Collect(data->Model());
    // The data set is logged before its names are looked for, so both lines appear.
    EXPECT_EQ(c.log, (std::vector<std::string>{"Collected data from Trees", "No names in Trees"}));
    EXPECT_EQ(c.facts.NumberOfFunctions(), 0);
    // AllNames stays unset when nothing was collected, so it must be tested before it is followed.
    EXPECT_FALSE(c.facts.AllNames);
}

} // namespace
