// The regression window on data large enough to be fitted beside the window: a cell typed
// while a fit is held fits again, the fit of the data before never shows, and what shows is
// what a window opened afresh shows; the residuals of a fit not yet shown are never offered;
// a typed predictor value predicts from the fit showing without fitting again; Cancel and
// closing the window stop the fit.
#include "analyses/RegressionWindow.h"
#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "beside/BesideWork.h"
#include "windowkit/ReportBox.h"
#include "windowkit/SnapshotWork.h"

#include "AnalysisWindowHarness.h"
#include "ControlReading.h"
#include "MenuItemsEnabled.h"
#include "RegressionWindowAccess.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

using BesideWait::WorkEnds;

// Named apart from the other tests' helpers, which share a unity build with these.
namespace RegressionBeside {

constexpr int kRows = 60000;
static_assert(kRows >= SnapshotWork::BesideRows);

// X of a hundred values and Y curved on it, with a little scatter.
QString CurvedPairs()
{
    QString text = QStringLiteral("X\tY\n");
    for (int i = 0; i < kRows; ++i) {
        const double x = (i % 100) / 10.0;
        text += QStringLiteral("%1\t%2\n").arg(x).arg(3 + 2 * x + x * x / 10 + ((i * 37) % 11 - 5) / 10.0);
    }
    return text;
}

} // namespace RegressionBeside

namespace {

class RegressionBesideTest : public AnalysisWindowHarness<RegressionWindow> {
protected:
    RegressionBesideTest() : AnalysisWindowHarness("AnalyseRegression") {}
    void TearDown() override
    {
        BesideWork::HoldSteps(false);
        AnalysisWindowHarness::TearDown();
    }
    void OpenLarge()
    {
        OpenText(RegressionBeside::CurvedPairs());
        AnalysesTest::Choose(W().ResponseMenu(), "Y");
        AnalysesTest::Choose(W().PredictorMenu(), "X");
        ASSERT_TRUE(WorkEnds(*W().Working()));
    }
    // Every page's text: the coefficients, the equation, s, the analysis of variance and R².
    static std::vector<std::string> Shown(RegressionWindow& w)
    {
        RegressionWindow::Access a{w};
        std::vector<std::string> shown = AnalysesTest::Grid(*a.FitBox());
        const std::vector<std::string> anova = AnalysesTest::Grid(*a.ANOVABox());
        shown.insert(shown.end(), anova.begin(), anova.end());
        for (const QLabel* text : {a.FitText(), a.SText(), a.RSText()}) shown.push_back(text->text().toStdString());
        return shown;
    }
    bool ResidualsOffered() const
    {
        const std::vector<std::string> items = AnalysesTest::MenuItemsEnabled(*window);
        return std::find(items.begin(), items.end(), "EditResiduals+") != items.end();
    }
    std::string Prediction() const { return W().PredictionField()->toPlainText().toStdString(); }
};

} // namespace

TEST_F(RegressionBesideTest, ACellTypedWhileAFitIsHeldFitsAgainAndOnlyTheNewFitShows)
{
    OpenLarge();
    const std::vector<std::string> before = Shown(*window);
    ASSERT_TRUE(ResidualsOffered());
    int tablesShown = 0;
    QObject::connect(W().FitBox()->model(), &QAbstractItemModel::modelReset, window.get(), [&] { ++tablesShown; });

    BesideWork::HoldSteps(true);
    window->SingleRegression(); // the same fit again: it never arrives
    ASSERT_TRUE(W().Working()->Running()) << RegressionBeside::kRows << " rows are fitted beside the window";
    ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, 1, QStringLiteral("1000")));
    ASSERT_TRUE(W().Working()->Running());
    EXPECT_FALSE(ResidualsOffered()) << "the residuals of a fit not shown yet";
    EXPECT_EQ(Shown(*window), before) << "the window shows its last fit meanwhile";
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(WorkEnds(*W().Working()));
    const std::vector<std::string> after = Shown(*window);
    EXPECT_NE(after, before);
    EXPECT_EQ(tablesShown, 1) << "the fit of the data before the edit showed first";
    EXPECT_TRUE(ResidualsOffered());

    WindowHandle<RegressionWindow> fresh;
    fresh = OpenThrough<RegressionWindow>("AnalyseRegression");
    ASSERT_NE(fresh.get(), nullptr);
    RegressionWindow::Access f{*fresh};
    AnalysesTest::Choose(f.ResponseMenu(), "Y");
    AnalysesTest::Choose(f.PredictorMenu(), "X");
    ASSERT_TRUE(WorkEnds(*f.Working()));
    EXPECT_EQ(Shown(*fresh), after);
}

// A value typed while a new fit is held predicts from the fit showing, starting no work; the
// new fit, once shown, predicts again at the value typed.
TEST_F(RegressionBesideTest, ATypedValuePredictsFromTheFitShowing)
{
    OpenLarge();
    W().PredictField()->setText(QStringLiteral("5"));
    EXPECT_FALSE(W().Working()->Running()) << "typing fits nothing again";
    const std::string linear = Prediction();
    ASSERT_FALSE(linear.empty());

    BesideWork::HoldSteps(true);
    AnalysesTest::Choose(W().FitMenu(), "Quadratic");
    ASSERT_TRUE(W().Working()->Running());
    W().PredictField()->setText(QStringLiteral("6"));
    const std::string linearAt6 = Prediction();
    EXPECT_NE(linearAt6, linear);
    W().PredictField()->setText(QStringLiteral("5"));
    EXPECT_EQ(Prediction(), linear) << "predicted from the linear fit still showing";
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(WorkEnds(*W().Working()));
    EXPECT_NE(Prediction(), linear) << "the quadratic fit predicts at 5 once shown";
    EXPECT_FALSE(Prediction().empty());
}

// Cancel and closing the window each stop a held fit, whose step ends; a cancelled fit
// leaves the fit shown before, whose residuals are offered again.
TEST_F(RegressionBesideTest, CancelAndClosingStopTheFit)
{
    for (const bool closing : {false, true}) {
        window.reset();
        data.reset();
        OpenLarge();
        const std::vector<std::string> before = Shown(*window);
        BesideWork::HoldSteps(true);
        AnalysesTest::Choose(W().FitMenu(), "Cubic");
        ASSERT_TRUE(W().Working()->Running());
        if (closing) window.reset();
        else W().Working()->Cancel();
        EXPECT_TRUE(BesideWait::StepsEnd()) << (closing ? "closing" : "Cancel");
        BesideWork::HoldSteps(false);
        if (closing) continue;
        EXPECT_EQ(BesideWork::Pending(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(*window), before);
        EXPECT_TRUE(ResidualsOffered());
    }
}
