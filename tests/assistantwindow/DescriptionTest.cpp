// The description of a variable from a fact table filled by hand and by collection.
#include "assistant/Equations.h"
#include "assistant/window/Description.h"
#include "assistant/window/FactCollection.h"
#include "data/DataWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(Description, CountBandsAndTheConjecturesAboutTheFunction)
{
    auto data = std::make_unique<DataWindow>();
    data->ImportData(QStringLiteral("Name\tsex\theight\n"
                                    "Ash\tFemale\t150\n"
                                    "Birch\tFemale\t152\n"
                                    "Cedar\tMale\t190\n"
                                    "Elm\tMale\t170\n"
                                    "Oak\tMale\t180\n"));
    Assistant::Equations beliefs;
    FactCollection::CollectData(beliefs.Data, data->Model(), QStringLiteral("People"), [](const std::string&) {});
    beliefs.Data.Support = 2;
    beliefs.Data.SubsetConjectures();
    EXPECT_EQ(Description::TellMeAbout(beliefs, "height"),
              "I have 5 observations about height.\r"
              "Values are split into very short, short, average, tall, and very tall.\r"
              "I think that height is very short when sex is female.\r");
    // A categorical function: no band line; a conjecture whose condition names height.
    EXPECT_EQ(Description::TellMeAbout(beliefs, "sex"),
              "I have 5 observations about sex.\rI think that sex is female when height is very short.\r");
    EXPECT_EQ(Description::TellMeAbout(beliefs, "Height"), "");
    EXPECT_EQ(Description::TellMeAbout(beliefs, "weight"), "I don't know anything about weight.");
    // A function that came from an assertion has no bands to describe.
    beliefs.AddFromString("shoe Ash = Big");
    EXPECT_EQ(Description::TellMeAbout(beliefs, "shoe"), "I have 1 observations about shoe.\r");
}

TEST(Description, CategoryIsTheFirstNearestElement)
{
    EXPECT_EQ(Description::Category({0.0, 1.0, 3.0}, 2.0), 1);
    EXPECT_EQ(Description::Category({0.0, 5.0, 1.0, 4.0}, 3.9), 3);
    EXPECT_EQ(Description::Category({0.0, 7.0}, -100.0), 1);
}

} // namespace
