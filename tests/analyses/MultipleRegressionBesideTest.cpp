// The multiple regression window's fit of many cases, beside the window: an edit while it
// runs fits again on the data as they now are and the fit of the data before never shows;
// Cancel, Esc and closing stop it.
#include "common/ReportCellAt.h"
#include "analyses/MultipleRegressionWindow.h"
#include "common/DataWindowAccess.h"
#include "common/BesideWait.h"
#include "common/StopByUser.h"

#include "AnalysisWindowHarness.h"
#include "MultipleRegressionWindowAccess.h"

#include <QComboBox>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// y on x over rows rows (a multiple of 20): y = 1 + 2x + e, where e, +1 and -1 in turn by
// tens of rows, is orthogonal to the constant and x, so the fit is exactly 1 and 2; but for the
// y of the first row (x 1), written wrong as 1000.
QString LineWithOneWrongY(int rows)
{
    QString text = QStringLiteral("y\tx\n");
    for (int k = 1; k <= rows; ++k) {
        const int x = k % 10;
        const int y = k == 1 ? 1000 : 1 + 2 * x + ((k - 1) / 10 % 2 == 0 ? 1 : -1);
        text += QString::number(y) + u'\t' + QString::number(x) + u'\n';
    }
    return text;
}

// y, x, t and a 20-level g on rows rows, each from the row number: every term ticked, a
// design of 22 terms (the constant, x, t and 19 indicators of g).
QString TwentyTwoNumericTerms(int rows)
{
    QString text = QStringLiteral("y\tx\tt\tg\n");
    for (long long i = 1; i <= rows; ++i) {
        const double x = static_cast<double>(i * 37 % 1000) / 100, t = static_cast<double>(i * 13 % 997) / 97;
        const long long g = i * 7 % 20;
        const double y = 3 * x - 2 * t + static_cast<double>(g) + static_cast<double>(i * 7919 % 1009) / 100;
        text += QString::number(y) + u'\t' + QString::number(x) + u'\t' + QString::number(t) + QStringLiteral("\tg") +
                QString::number(g) + u'\n';
    }
    return text;
}

class MultipleRegressionBesideTest : public AnalysisWindowHarness<MultipleRegressionWindow> {
protected:
    MultipleRegressionBesideTest() : AnalysisWindowHarness("AnalyseMultipleRegression") {}

    void Tick(int row, bool on = true) { ReportCellAt(W().ModelBox(), row, 0).setCheckState(on ? Qt::Checked : Qt::Unchecked); }
    // Events processed until the fit beside the window has ended and shown.
    bool FitEnds(int seconds = 60)
    {
        QElapsedTimer timer;
        timer.start();
        while (W().Fitting()->Running()) {
            if (timer.elapsed() > seconds * 1000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
};

} // namespace

// The slope, shown on the t page, is 2 (to four figures) once the wrong y is typed right while the fit of the
// data before runs: that fit starts again and its slope never shows.
TEST_F(MultipleRegressionBesideTest, ACellTypedWhileAFitRunsFitsAgainAndTheOldFitNeverShows)
{
    for (const bool activated : {false, true}) {
        window.reset();
        data.reset();
        OpenText(LineWithOneWrongY(200000));
        Tick(0);
        ASSERT_TRUE(FitEnds());
        Tick(1);
        ASSERT_TRUE(W().Fitting()->Running()) << "a fit of 200,000 cases runs beside the window";
        EXPECT_TRUE(W().TBox()->CellText(1, 1).isEmpty());
        ASSERT_TRUE(FitEnds());
        EXPECT_NE(W().TBox()->CellText(1, 1), "2");

        QSet<QString> slopes;
        QObject::connect(W().TBox()->model(), &QAbstractItemModel::modelReset, window.get(), [&] {
            if (W().TBox()->rowCount() > 1 && !W().TBox()->CellText(1, 1).isEmpty()) slopes << W().TBox()->CellText(1, 1);
        });
        Tick(1, false);
        Tick(1); // the same fit, started again
        ASSERT_TRUE(W().Fitting()->Running());
        DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("4"));
        if (activated) window->Event_Activate();
        ASSERT_TRUE(FitEnds());
        EXPECT_EQ(slopes, QSet<QString>{QStringLiteral("2.000")}) << activated;
        EXPECT_EQ(W().TBox()->CellText(0, 1), "1.000") << activated;
    }
}

// Cancel, Esc and closing the window each stop a long fit: held until its progress shows, then
// let begin and stopped before the window hears of anything it did (so the stop lands whether
// the fit has yet to begin, runs or has just ended); its step ends. A cancelled fit shows
// nothing: every page shows what it showed before the ticks (the fit of the constant alone),
// the ticks are back as they were, and "Cancelled" is said. That a fit hears the stop between
// its blocks the fits' own tests show.
TEST_F(MultipleRegressionBesideTest, CancelEscAndClosingStopALongFit)
{
    using BesideWait::StopBy;
    const auto pages = [this] {
        return std::vector<QString>{W().ModelBox()->TableText(), W().TBox()->TableText(), W().ANOVABox()->TableText(),
                                    W().RegressionText()->text(), W().XBox()->TableText() + W().CIBox()->TableText()};
    };
    for (const StopBy how : {StopBy::CancelButton, StopBy::Escape, StopBy::Closing}) {
        SCOPED_TRACE(static_cast<int>(how));
        window.reset();
        data.reset();
        OpenText(TwentyTwoNumericTerms(300000));
        ASSERT_EQ(W().ModelBox()->rowCount(), 22); // the constant, x, t and 19 levels of g
        Tick(0);
        ASSERT_TRUE(FitEnds());
        ASSERT_EQ(W().TBox()->rowCount(), 1);
        const std::vector<QString> before = pages();
        ASSERT_TRUE(BesideWait::StoppedByUser(
            how, *window, *W().Fitting(), *W().ModelBox(),
            [&] {
                // Every term ticked, each tick a refit that stops the one before: the last's runs.
                for (int r = 1; r < W().ModelBox()->rowCount(); ++r) Tick(r);
            },
            [&] { window.reset(); }));
        if (how == StopBy::Closing) continue;
        EXPECT_EQ(pages(), before) << "a cancelled fit showed, or the fit before did not stay";
        for (int r = 1; r < W().ModelBox()->rowCount(); ++r) EXPECT_FALSE(W().Terms().Row(r).Ticked) << r;
        EXPECT_TRUE(W().Fitting()->SaysCancelled());
    }
}
