// A graph window's choices that name a variable or level the data no longer hold: the window
// takes the rest, keeps its own choice there (as a fresh window makes it) and names what it
// left, in the user's words. And a damaged value, every choice of the wrong kind: the window
// keeps every choice of its own and names none.
#include "ChoicesRoundTrip.h"

#include <QJsonArray>

namespace {

struct GoneCase {
    const char* Item;  // the command that opens the window
    const char* Title; // the window's title, which begins the sentence
    const char* Key;   // the choice naming what is gone
    enum Kind { Variable, Variables, Level } Naming;
};

const GoneCase kGoneCases[] = {
    {"VisualiseBarChart", "Categorical Plots", "variable", GoneCase::Variable},
    {"VisualiseBarChart", "Categorical Plots", "split", GoneCase::Variable},
    {"VisualiseCircularPlot", "Circular Plot", "variable", GoneCase::Variable},
    {"VisualisePolygonPlot", "Univariate Plots", "variable", GoneCase::Variable},
    {"VisualiseQuantilePlot", "Two-Sample Plots", "group", GoneCase::Variable},
    {"VisualiseQuantilePlot", "Two-Sample Plots", "y", GoneCase::Level},
    {"VisualiseScatterplot", "Bivariate Plots", "x", GoneCase::Variable},
    {"VisualiseStarPlot", "Multivariate Plots", "variables", GoneCase::Variables},
    {"VisualiseTimePlot", "Time Plot", "duration", GoneCase::Variable},
};

class ChoicesGoneTest : public PlotsTest::ChoicesHarness<ChildWindow>, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ChoicesGoneTest, TheWindowKeepsItsOwnChoiceAndNamesTheOneGone)
{
    const GoneCase& gone = GetParam();
    OpenThroughItem(PlotsTest::ChoicesSheet(), gone.Item);
    const QJsonObject fresh = window->Choices();
    ASSERT_TRUE(fresh.contains(QLatin1String(gone.Key)));

    // The value a window wrote on data that had a column "Ghost" (with a level "Ghost").
    QJsonObject saved = fresh;
    const QJsonObject ghost{{QStringLiteral("heading"), QStringLiteral("Ghost")}};
    const QJsonValue named = gone.Naming == GoneCase::Level       ? QJsonValue(QStringLiteral("Ghost"))
                             : gone.Naming == GoneCase::Variables ? QJsonValue(QJsonArray{ghost})
                                                                  : QJsonValue(ghost);
    saved.insert(QLatin1String(gone.Key), named);

    WindowHandle<ChildWindow> second;
    second = OpenThrough<ChildWindow>(gone.Item);
    ASSERT_TRUE(second);
    const QString what = gone.Naming == GoneCase::Level ? QStringLiteral("the level Ghost is gone")
                                                        : QStringLiteral("the variable Ghost is gone");
    EXPECT_EQ(second->TakeChoices(PlotsTest::ThroughText(saved)),
              QStringList{QString::fromLatin1(gone.Title) + QStringLiteral(": ") + what});
    second->UpdateWindow();
    EXPECT_EQ(second->Choices(), fresh);
    second.reset();
}

INSTANTIATE_TEST_SUITE_P(GraphWindows, ChoicesGoneTest, ::testing::ValuesIn(kGoneCases),
                         [](const ::testing::TestParamInfo<GoneCase>& info) {
                             return std::string(info.param.Item) + "_" + info.param.Key;
                         });

class DamagedChoicesTest : public PlotsTest::ChoicesHarness<ChildWindow>, public ::testing::WithParamInterface<const char*> {};

// A value of another kind than the one the window writes there.
QJsonValue OfAnotherKind(const QJsonValue& value)
{
    if (value.isString()) return 17;
    if (value.isDouble()) return QStringLiteral("17");
    if (value.isBool()) return QStringLiteral("yes");
    if (value.isArray()) return QStringLiteral("Ghost");
    return QJsonArray{3, true};
}

TEST_P(DamagedChoicesTest, EveryChoiceOfTheWrongKindLeavesTheWindowAsItChose)
{
    OpenThroughItem(PlotsTest::ChoicesSheet(), GetParam());
    const QJsonObject fresh = window->Choices();
    QJsonObject damaged;
    for (auto choice = fresh.begin(); choice != fresh.end(); ++choice) damaged.insert(choice.key(), OfAnotherKind(choice.value()));

    WindowHandle<ChildWindow> second;
    second = OpenThrough<ChildWindow>(GetParam());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->TakeChoices(damaged), QStringList());
    second->UpdateWindow();
    EXPECT_EQ(second->Choices(), fresh);
    EXPECT_EQ(second->TakeChoices(QJsonObject{}), QStringList());
    second.reset();
}

INSTANTIATE_TEST_SUITE_P(GraphWindows, DamagedChoicesTest,
                         ::testing::Values("VisualiseBarChart", "VisualiseCircularPlot", "VisualisePolygonPlot",
                                           "VisualiseQuantilePlot", "VisualiseScatterplot", "VisualiseStarPlot",
                                           "VisualiseTimePlot"));

} // namespace
