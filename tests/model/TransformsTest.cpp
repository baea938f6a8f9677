/*
 * Checks the named transforms of a single value: which inputs they accept, what they give, which
 * names are known and how a transformed variable is labelled. TransformOkay is asked first and
 * TransformSingle is compared only where a row is valid, so the value beside a refused input is
 * never read. Some results are held to a tolerance and others to the exact double, because there
 * the last bit is the point.
 */
#include "model/Transforms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Numerics;

namespace {

TEST(Transforms, ValidityAndValues)
{
    struct Case {
        const char* name;
        double x;
        bool okay;
        double value;
    };
    const Case cases[] = {
        {"None", -3, true, -3},       {"", 2.5, true, 2.5},
        {"Ln", 0, false, 0},          {"log", -1, false, 0},
        {"Ln", std::exp(2.0), true, 2}, {"Reciprocal", 0, false, 0},
        {"Reciprocal", 4, true, 0.25}, {"Square Root", 0, true, 0},
        {"Sqrt", -1e-9, false, 0},    {"Square", -3, true, 9},
        {"Cube", -2, true, -8},       {"Cube Root", -8, true, -2},
        {"Cube Root", 27, true, 3},   {"Exp10", 2, true, 100},
        // Results that overflow make the row invalid.
        {"Exp", 1000, false, 0},      {"Square", 1e200, false, 0},
        {"Exp10", 400, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransformOkay(c.name, c.x), c.okay) << c.name << " " << c.x;
        if (c.okay) {
            EXPECT_NEAR(TransformSingle(c.name, c.x), c.value, 1e-12) << c.name << " " << c.x;
        }
    }
}

// Exact cubes have exact cube roots, of either sign (the power to the double nearest 1/3
// gave 9.999999999999998 for 1000).
TEST(Transforms, CubeRootsOfExactCubesAreExact)
{
    // Compared with EXPECT_EQ, not a tolerance. Decimals such as 0.001 are not exact in binary, so
    // the root must be the very double that the literal 0.1 stands for.
    const std::pair<double, double> cases[] = {{8, 2},       {1000, 10},     {-27, -3},   {1e-9, 1e-3},
                                               {0.001, 0.1}, {-0.125, -0.5}, {1e30, 1e10}, {64, 4},
                                               {343, 7},     {0, 0},         {1, 1},      {-1e-9, -1e-3}};
    for (const auto& [x, root] : cases) EXPECT_EQ(TransformSingle("Cube Root", x), root) << x;
}

// Every name a transform popup offers means a transform; any other name is a programming
// error that a debug build stops on.
TEST(Transforms, EveryPopupNameIsKnown)
{
    const QStringList items = TransformMenuItems();
    ASSERT_EQ(items.size(), 10);
    for (const QString& name : items) EXPECT_TRUE(Transform::Known(name)) << name.toStdString();
    for (const char* name : {"", "log", "SQRT"}) EXPECT_TRUE(Transform::Known(name)) << name;
    // Spacing counts in a name: two spaces between the words make it unknown.
    for (const char* name : {"Unknown", "Log2", "Square  Root"}) EXPECT_FALSE(Transform::Known(name)) << name;
    // The threadsafe style runs the test program afresh for the death test instead of continuing
    // from a fork. In a build with NDEBUG the next statement is merely executed and no death is
    // expected.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEBUG_DEATH(Transform(QStringLiteral("Unknown")), "unknown transform name");
}

TEST(Transforms, Log10IsAQuotientOfNaturalLogarithms)
{
    EXPECT_EQ(TransformSingle("Log10", 1000), std::log(1000.0) / std::log(10.0));
    EXPECT_NE(TransformSingle("Log10", 1000), 3.0);
}

TEST(Transforms, Labels)
{
    EXPECT_EQ(TransformLabel("Height", "Log10"), "Log10(Height)");
    EXPECT_EQ(TransformLabel("Height", "None"), "Height");
    // The empty name leaves the value alone as None does, yet its label keeps the parentheses.
    EXPECT_EQ(TransformLabel("Height", ""), "(Height)");
}

} // namespace
