
/*
 * Checks the correlation window through what it draws and shows. The slider sets a target
 * correlation, the window places 80 points from its X and Y numbers, and the tests read the discs
 * back from the plot's recorded shapes and compute the correlation anew. Replacing X and Y with
 * fixture numbers makes the otherwise varying points comparable with stored results.
 */
#include "common/DrawnShapes.h"
#include "CorrelationWindowAccess.h"
#include "TeachingHarness.h"
#include "numerics/Descriptive.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>

namespace TeachingTest {
namespace {

class CorrelationWindowTest : public TeachingHarness {
protected:
    // The accessor refers to the window, so it is usable only once SetUp has opened one.
    CorrelationWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<CorrelationWindow>("LearnCorrelation");
        ASSERT_NE(window, nullptr);
    }
    // The points drawn, (h, v): FillCircle records each disc one pixel right of and below
    // its point.
    std::vector<std::pair<double, double>> Discs() const
    {
        std::vector<std::pair<double, double>> discs;
        for (const Shape& shape : DrawnShapes::Of(window->Plot()->Vectors))
            if (const auto* oval = std::get_if<OvalShape>(&shape)) discs.emplace_back(oval->X - 1, oval->Y - 1);
        return discs;
    }
    // The fixture's points in place of the window's own.
    void UseFixturePoints()
    {
        // A row starts with a tag: X and Y rows carry 80 numbers after it, hence 81 fields, and
        // other rows are passed over here.
        for (const QStringList& f : FixtureRows("correlation-points.txt")) {
            std::vector<int>* target = f[0] == u"X" ? &A().X() : f[0] == u"Y" ? &A().Y() : nullptr;
            if (!target) continue;
            ASSERT_EQ(f.size(), 81);
            // Points occupy elements 1 to 80; element 0 is left alone.
            for (int i = 1; i <= 80; ++i) (*target)[static_cast<std::size_t>(i)] = f[i].toInt();
        }
    }
    CorrelationWindow* window = nullptr;
};

TEST_F(CorrelationWindowTest, ReadsRBeforeTheFirstPaint)
{
    EXPECT_EQ(window->windowTitle(), "Correlation Demo");
    EXPECT_EQ(window->size(), QSize(340, 380));
    EXPECT_EQ(A().CorrelationText()->text(), "r = ");
    for (std::size_t i = 1; i <= 80; ++i) {
        EXPECT_GE(A().X()[i], -125);
        EXPECT_LE(A().X()[i], 124);
    }
    // Grabbing renders the widget and so forces the first paint, after which the label holds a
    // number behind its four-character prefix.
    window->grab();
    EXPECT_EQ(Discs().size(), 80u);
    EXPECT_TRUE(A().CorrelationText()->text().startsWith("r = "));
    EXPECT_GT(A().CorrelationText()->text().size(), 4);
}

TEST_F(CorrelationWindowTest, SampleCorrelationOfTheDrawnPointsAgreesWithR)
{
    UseFixturePoints();
    for (const QStringList& f : FixtureRows("correlation-points.txt")) {
        if (f[0] != u"r") continue;
        // The slider counts hundredths. Rounding matters because 0.29 * 100 falls just below 29 in
        // floating point and a plain cast would give 28.
        A().CorrelationSlider()->setValue(static_cast<int>(std::lround(f[1].toDouble() * 100)));
        // Setting a slider to the value it already has emits no change signal, so the points are
        // generated explicitly.
        window->GeneratePoints();
        const auto discs = Discs();
        ASSERT_EQ(discs.size(), 80u);
        // The zero fills index 0, so that the points start at 1 as they do in X and Y.
        std::vector<double> a{0}, b{0};
        for (const auto& [h, v] : discs) {
            a.push_back(h);
            // Screen coordinates grow downwards; without the flip the correlation would change its
            // sign. The offset of 300 has no effect on it.
            b.push_back(300 - v);
        }
        EXPECT_NEAR(Numerics::Correlation(a, b), f[2].toDouble(), 1e-12) << f[1].toStdString();
    }
    A().CorrelationSlider()->setValue(0);
    // The slider sets the target, while the label shows the correlation of the sample drawn, so 0
    // gives -0.09 and 50 gives +0.76.
    EXPECT_EQ(A().CorrelationText()->text(), "r = -0.09");
    A().CorrelationSlider()->setValue(50);
    EXPECT_EQ(A().CorrelationText()->text(), "r = +0.76");
}

TEST_F(CorrelationWindowTest, EndsOfTheSliderPutThePointsOnALine)
{
    A().CorrelationSlider()->setValue(100);
    EXPECT_EQ(A().CorrelationText()->text(), "r = +1.00");
    auto discs = Discs();
    // At +1 the height depends on X alone: X = 100 is drawn at v = 50, above the middle at 150. At
    // -1 the same point lies at 250.
    for (std::size_t i = 0; i < discs.size(); ++i) EXPECT_EQ(discs[i].second, 150 - A().X()[i + 1]);
    A().CorrelationSlider()->setValue(-100);
    EXPECT_EQ(A().CorrelationText()->text(), "r = -1.00");
    discs = Discs();
    for (std::size_t i = 0; i < discs.size(); ++i) EXPECT_EQ(discs[i].second, 150 + A().X()[i + 1]);
    EXPECT_TRUE(Enabled("EditCopy"));
    app.Dispatch(QStringLiteral("EditCopy"));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

} // namespace
} // namespace TeachingTest
