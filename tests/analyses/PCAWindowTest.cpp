// The principal components window through the application: its list of variables, the
// table that ticks bring, agreement with R on a complete and on a pairwise-complete data
// set, the identity correlation matrix, and the scores Store writes into the data window.
#include "common/ReportCellAt.h"
#include "analyses/PCAWindow.h"
#include "windowkit/ReportBox.h"

#include "ControlReading.h"
#include "DataFixtures.h"
#include "FrozenValues.h"
#include "PCAWindowAccess.h"
#include "SmallDataSets.h"
#include "common/DataWindowAccess.h"
#include "app/AppHarness.h"

#include "common/BesideWait.h"
#include "model/SheetModel.h"
#include "windowkit/SnapshotWork.h"
#include "numerics/Descriptive.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <cmath>

using AnalysesTest::Frozen;

namespace {

class PCAWindowTest : public AppHarness {
protected:
    void Open(const QString& text)
    {
        data = ShowData(AnalysesTest::DataFromText(text));
        window = OpenThrough<PCAWindow>("SummarisePCA");
        ASSERT_NE(window.get(), nullptr);
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    // Ticks or unticks a variable's row as a click would, and lets the click end.
    void Tick(int variable, bool on = true)
    {
        const ReportCellAt box(W().PCABox(), 2 + variable, 0);
        ASSERT_TRUE(box);
        box.setCheckState(on ? Qt::Checked : Qt::Unchecked);
        QCoreApplication::processEvents();
    }
    QString Cell(int row, int column) const { return W().PCABox()->CellText(row, column); }
    // The loading of the b-th ticked variable on component a at full precision.
    double Loading(int a, int b) const { return W().Last()->Loading(a, b); }
    // +1 or -1: the sign that turns this component's loadings into R's.
    double SignAgainst(int a, const std::string& key) const
    {
        return Loading(a, 1) * Frozen("pca-reference.txt", key + std::to_string(a) + ".1") < 0 ? -1.0 : 1.0;
    }

    // The window's controls and state.
    PCAWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<PCAWindow> window;
};

TEST_F(PCAWindowTest, OpensListingTheContinuousVariablesUnticked)
{
    Open(AnalysesTest::FixtureText("usarrests.txt"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Principal Component Analysis"));
    // The designed width; at least the designed height, taller as the report needs.
    EXPECT_EQ(window->width(), 430);
    EXPECT_GE(window->height(), 260);
    EXPECT_EQ(AnalysesTest::Grid(*W().PCABox()),
              (std::vector<std::string>{"Component|", "Variability|",
                                        "Tick two or more variables to find their principal components.|", "Murder|",
                                        "Assault|", "UrbanPop|", "Rape|"}));
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(W().PCABox()->CellCheckable(row, 0), row >= 3) << row;
        EXPECT_FALSE(W().PCABox()->CellChecked(row, 0)) << row;
    }
    EXPECT_FALSE(W().Last());
    // Copy with nothing ticked: the labels and names, cells empty.
    app.Dispatch(QStringLiteral("EditCopy"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Component\t\nVariability\t\n")));
}

TEST_F(PCAWindowTest, TwoVariablesShareTheVariabilityByTheirCorrelationAndOneShowsNothing)
{
    Open(QStringLiteral("X\tY\tZ\n1\t2\t5\n2\t1\t3\n3\t4\t8\n4\t3\t1\n5\t6\t2\n"));
    const QString tickMore = QStringLiteral("Tick two or more variables to find their principal components.");
    Tick(1);
    EXPECT_FALSE(W().Last());
    EXPECT_EQ(Cell(1, 1), QString());
    EXPECT_EQ(Cell(2, 0), tickMore);
    Tick(2);
    ASSERT_TRUE(W().Last());
    EXPECT_EQ(Cell(2, 0), QString());
    // r(X, Y) = 10 / sqrt(148): 50 (1 + r) and 50 (1 - r).
    EXPECT_EQ(W().PCABox()->columnCount(), 3);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("PC1"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("PC2"));
    EXPECT_TRUE(W().PCABox()->CellRightAligned(0, 1));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("91.1%"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("8.9%"));
    EXPECT_EQ(Cell(3, 1), QStringLiteral("0.707"));
    EXPECT_EQ(Cell(4, 1), QStringLiteral("0.707"));
    EXPECT_EQ(Cell(5, 1), QString());
    // Back to one tick: every value blank, the column count of the last table kept.
    Tick(1, false);
    EXPECT_FALSE(W().Last());
    EXPECT_EQ(W().PCABox()->columnCount(), 3);
    for (int row = 0; row < 6; ++row)
        for (int column = 1; column < 3; ++column) EXPECT_EQ(Cell(row, column), QString()) << row << column;
    EXPECT_TRUE(W().PCABox()->CellChecked(4, 0));
    EXPECT_EQ(Cell(2, 0), tickMore);
}

// Two ticked variables that share no observation give no correlation: the list says so.
TEST_F(PCAWindowTest, TickedVariablesWithoutCommonObservationsAreNamedAsTheReason)
{
    Open(QStringLiteral("X\tY\tZ\n1\t\t5\n2\t\t3\n\t4\t8\n\t3\t1\n"));
    Tick(1);
    Tick(2);
    EXPECT_FALSE(W().Last());
    EXPECT_EQ(Cell(2, 0), QStringLiteral("No two of the ticked variables have two observations in common."));
}

TEST_F(PCAWindowTest, AgreesWithRsPrcompAndStoresItsScores)
{
    Open(AnalysesTest::FixtureText("usarrests.txt"));
    for (int v = 1; v <= 4; ++v) Tick(v);
    ASSERT_TRUE(W().Last());
    const char* percents[] = {"62.0%", "24.7%", "8.9%", "4.3%"};
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(Cell(1, a), QString::fromLatin1(percents[a - 1]));
        EXPECT_NEAR(W().Last()->Eigenvalues[static_cast<std::size_t>(a)] * 25,
                    Frozen("pca-reference.txt", "arrests.percent" + std::to_string(a)), 1e-11);
        const double sign = SignAgainst(a, "arrests.loading");
        for (int b = 1; b <= 4; ++b)
            EXPECT_NEAR(sign * Loading(a, b),
                        Frozen("pca-reference.txt", "arrests.loading" + std::to_string(a) + "." + std::to_string(b)),
                        1e-10)
                << a << "," << b;
    }
    std::vector<double> signs{0};
    for (int a = 1; a <= 4; ++a) signs.push_back(SignAgainst(a, "arrests.loading"));

    W().PushButton1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 9);
    // Each score with the digits its double carries, so the stored column's spread is R's.
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(data->Model().Sheet()->Heading(4 + a), QStringLiteral("PC") + QString::number(a));
        EXPECT_TRUE(data->Model().IsContinuous(QStringLiteral("PC") + QString::number(a)));
        const double sdev = std::sqrt(Frozen("pca-reference.txt", "arrests.percent" + std::to_string(a)) / 25);
        std::vector<double> stored{0};
        for (int i = 1; i <= 50; ++i) {
            stored.push_back(data->Model().Sheet()->Cell(i - 1, 4 + a).toDouble());
            const double r = signs[static_cast<std::size_t>(a)] *
                             Frozen("pca-reference.txt", "arrests.score" + std::to_string(a) + "." + std::to_string(i));
            EXPECT_NEAR(stored.back(), r, 1e-12 * sdev) << a << "," << i;
        }
        EXPECT_NEAR(Numerics::StandardDeviation(stored), sdev, 1e-12 * sdev) << a;
    }
}

// The third variable is the sum of the first two up to a small noise: the last component's
// variability, 2.6e-5, is small but no rounding error, and is kept with its loadings
// (make-small-eigenvalues.R).
TEST_F(PCAWindowTest, KeepsAComponentOfVerySmallVariability)
{
    const char* file = "small-eigenvalues-reference.txt";
    Open(AnalysesTest::FixtureText("near-collinear.txt"));
    for (int v = 1; v <= 3; ++v) Tick(v);
    ASSERT_TRUE(W().Last());
    for (int a = 1; a <= 3; ++a)
        EXPECT_NEAR(W().Last()->Eigenvalues[static_cast<std::size_t>(a)], Frozen(file, "pca.value" + std::to_string(a)), 1e-12) << a;
    const double sign = Loading(3, 1) * Frozen(file, "pca.loading3.1") < 0 ? -1.0 : 1.0;
    for (int b = 1; b <= 3; ++b)
        EXPECT_NEAR(sign * Loading(3, b), Frozen(file, "pca.loading3." + std::to_string(b)), 1e-9) << b;
}

TEST_F(PCAWindowTest, PairwiseCompleteCorrelationsAgreeWithR)
{
    // Ozone and Solar.R are missing in different rows: each correlation uses its own pairs.
    Open(AnalysesTest::FixtureText("airquality.txt"));
    for (int v = 1; v <= 4; ++v) Tick(v);
    ASSERT_TRUE(W().Last());
    for (int a = 1; a <= 4; ++a) {
        EXPECT_NEAR(W().Last()->Eigenvalues[static_cast<std::size_t>(a)],
                    Frozen("pca-reference.txt", "air.value" + std::to_string(a)), 1e-12);
        const double sign = SignAgainst(a, "air.loading");
        for (int b = 1; b <= 4; ++b)
            EXPECT_NEAR(sign * Loading(a, b),
                        Frozen("pca-reference.txt", "air.loading" + std::to_string(a) + "." + std::to_string(b)), 1e-10);
    }
    // An observation missing Ozone gets no score although its other values are present.
    W().PushButton1()->click();
    EXPECT_EQ(data->Model().Sheet()->Cell(4, 4), QString());
    EXPECT_NE(data->Model().Sheet()->Cell(0, 4), QString());
}

TEST_F(PCAWindowTest, UncorrelatedAndConstantVariablesGiveDistinctFiniteComponents)
{
    // X, Y and W are exactly uncorrelated: the identity matrix, a triple eigenvalue 1. C is
    // constant, so its correlations are undefined and count as 0.
    Open(QStringLiteral("X\tY\tW\tC\n1\t1\t1\t7\n-1\t1\t-1\t7\n1\t-1\t-1\t7\n-1\t-1\t1\t7\n"));
    for (int v = 1; v <= 4; ++v) Tick(v);
    ASSERT_TRUE(W().Last());
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(Cell(1, a), QStringLiteral("25.0%"));
        for (int c = a; c <= 4; ++c) {
            double dot = 0;
            for (int b = 1; b <= 4; ++b) dot += Loading(a, b) * Loading(c, b);
            EXPECT_NEAR(dot, a == c ? 1.0 : 0.0, 1e-14) << a << "," << c;
        }
        for (int row = 3; row < 7; ++row) EXPECT_FALSE(Cell(row, a).contains(u'N')) << Cell(row, a).toStdString();
    }
    // C has no spread: Store writes columns of empty cells, never "NaN".
    W().PushButton1()->click();
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 8);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(data->Model().Sheet()->Cell(i, 4), QString());
}

TEST_F(PCAWindowTest, StoreWithoutATableWritesNothingAndStoringAgainReusesTheColumns)
{
    const QString text = QStringLiteral("X\tY\tZ\n1\t2\t5\n2\t1\t3\n3\t4\t8\n4\t3\t1\n5\t6\t2\n");
    Open(text);
    W().PushButton1()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_EQ(data->Model().Sheet()->ColumnCount(), 3);

    // Two components, then three: PC1 and PC2 are reused, PC3 appended.
    for (int components : {2, 3}) {
        window = OpenThrough<PCAWindow>("SummarisePCA");
        ASSERT_NE(window.get(), nullptr);
        for (int v = 1; v <= components; ++v) Tick(v);
        W().PushButton1()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 6);
    EXPECT_EQ(data->Model().Sheet()->Heading(5), QStringLiteral("PC3"));
    // The ticks and the last table disagree after unticking to one: nothing is stored.
    window = OpenThrough<PCAWindow>("SummarisePCA");
    Tick(1);
    Tick(2);
    Tick(2, false);
    const QString before = data->Model().Sheet()->Cell(0, 3);
    W().PushButton1()->click();
    EXPECT_EQ(data->Model().Sheet()->Cell(0, 3), before);
}

// Two columns headed x: each row reaches its own column. The first x rises with y
// (r = 1), the second is uncorrelated with it (sum of products of deviations
// -1.5 + 0.5 - 0.5 + 1.5 = 0), so the second x with y shares the variability equally.
TEST_F(PCAWindowTest, RowsOfASharedHeadingReachTheirOwnColumns)
{
    Open(QStringLiteral("x\tx\ty\n1\t1\t1\n2\t-1\t2\n3\t-1\t3\n4\t1\t4\n"));
    Tick(2);
    Tick(3);
    ASSERT_TRUE(W().Last());
    EXPECT_EQ(Cell(1, 1), QStringLiteral("50.0%"));
    EXPECT_EQ(Cell(1, 2), QStringLiteral("50.0%"));
    Tick(2, false);
    Tick(1);
    ASSERT_TRUE(W().Last());
    EXPECT_EQ(Cell(1, 1), QStringLiteral("100.0%"));
}

// The data's own columns headed PC1 and pc2 keep their cells: Store appends its own PC1
// and PC2, and writes them again at the next Store.
TEST_F(PCAWindowTest, StoreLeavesTheDatasColumnsOfItsHeadings)
{
    Open(QStringLiteral("X\tY\tPC1\tpc2\n1\t2\ta\tb\n2\t1\ta\tb\n3\t4\ta\tb\n4\t3\ta\tb\n"));
    for (int store = 1; store <= 2; ++store) {
        if (store == 2) window = OpenThrough<PCAWindow>("SummarisePCA");
        ASSERT_NE(window.get(), nullptr);
        Tick(1);
        Tick(2);
        W().PushButton1()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const SheetModel& sheet = *data->Model().Sheet();
        ASSERT_EQ(sheet.ColumnCount(), 6) << store;
        EXPECT_EQ(sheet.Heading(4), QStringLiteral("PC1"));
        EXPECT_EQ(sheet.Heading(5), QStringLiteral("PC2"));
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(sheet.Cell(row, 2), QStringLiteral("a")) << store;
            EXPECT_EQ(sheet.Cell(row, 3), QStringLiteral("b")) << store;
            EXPECT_FALSE(sheet.Cell(row, 4).isEmpty()) << store;
        }
    }
}

// After an edit the table is computed again when the window comes to the front, and Store
// always computes from the data as they stand: never the old loadings on the new values.
// R: prcomp(scale = TRUE) of x, z, n of d1 after x in row 1 becomes 13.1.
TEST_F(PCAWindowTest, AnEditIsFollowedByTheTableAndByStore)
{
    for (const bool front : {true, false}) {
        Open(AnalysesTest::D1());
        ASSERT_EQ(Cell(3, 0), QStringLiteral("x"));
        ASSERT_EQ(Cell(5, 0), QStringLiteral("n"));
        for (int v = 1; v <= 3; ++v) Tick(v);
        DataWindow::Access{*data}.Edit(0, 3, QStringLiteral("13.1"));
        if (front) {
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
            ASSERT_TRUE(W().Last());
            for (int a = 1; a <= 3; ++a) {
                const double sign =
                    Loading(a, 1) * Frozen("after-edit-reference.txt", "pca.loading" + std::to_string(a) + ".1") < 0 ? -1.0
                                                                                                                   : 1.0;
                for (int b = 1; b <= 3; ++b)
                    EXPECT_NEAR(sign * Loading(a, b), Frozen("after-edit-reference.txt",
                                                             "pca.loading" + std::to_string(a) + "." + std::to_string(b)),
                                1e-12)
                        << a << "," << b;
            }
        }
        W().PushButton1()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(data->Model().Sheet()->ColumnCount(), 9) << front;
        for (int a = 1; a <= 3; ++a) {
            // The stored scores' signs are the table's: matched to R's by the first row's.
            const double first = Frozen("after-edit-reference.txt", "pca.score" + std::to_string(a) + ".1");
            const double sign = data->Model().Sheet()->Cell(0, 5 + a).toDouble() * first < 0 ? -1.0 : 1.0;
            for (int i = 1; i <= 12; ++i) {
                const double r = Frozen("after-edit-reference.txt", "pca.score" + std::to_string(a) + "." + std::to_string(i));
                // Written to three decimals.
                EXPECT_NEAR(sign * data->Model().Sheet()->Cell(i - 1, 5 + a).toDouble(), r, 0.0005 + 1e-12)
                    << front << ": PC" << a << ", row " << i;
            }
        }
        window.reset();
        data.reset();
    }
}

// Past the rows from which a derivation runs beside the window, a tick's components are
// computed beside it and land whole, bit for bit those computed on the window's thread; a
// Store held and cancelled writes nothing and leaves the window open, and let run it writes
// the scores and closes.
TEST_F(PCAWindowTest, OnLargeDataComponentsAndStoreRunBesideAndACancelledStoreWritesNothing)
{
    const int rows = SnapshotWork::BesideRows + 1000;
    QString text = QStringLiteral("a\tb\tc\n");
    for (int r = 0; r < rows; ++r)
        text += QString::number(r % 101) + u'\t' + QString::number((r * 7) % 53) + u'\t' + QString::number(r % 13 + (r % 101) / 4) + u'\n';
    Open(text);
    {
        BesideWait::HeldSteps held;
        Tick(1);
        Tick(3);
        EXPECT_TRUE(W().Working()->Running());
        EXPECT_FALSE(W().Last()) << "components shown before their work ended";
    }
    ASSERT_TRUE(BesideWait::WorkEnds(*W().Working()));
    ASSERT_TRUE(W().Last());
    const DataModel& model = data->Model();
    const std::optional<Multivariate::Components> direct =
        Multivariate::PrincipalComponents(model, {0, model.NumericOfColumn(1), model.NumericOfColumn(3)});
    ASSERT_TRUE(direct);
    ASSERT_EQ(W().Last()->Count, 2);
    for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(W().Last()->Eigenvalues[static_cast<std::size_t>(a)], direct->Eigenvalues[static_cast<std::size_t>(a)]);
        for (int b = 1; b <= 2; ++b) EXPECT_EQ(Loading(a, b), direct->Loading(a, b)) << a << "," << b;
    }
    EXPECT_FALSE(Cell(1, 1).isEmpty());

    const int columns = model.Sheet()->ColumnCount();
    {
        BesideWait::HeldSteps held;
        W().PushButton1()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window);
        EXPECT_TRUE(W().Working()->Running());
        EXPECT_EQ(model.Sheet()->ColumnCount(), columns) << "stored before its work ended";
        W().Working()->CancelByUser();
    }
    ASSERT_TRUE(BesideWait::StepsEnd());
    QCoreApplication::processEvents(); // what a cancelled Store wrongly posted would write now
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window) << "a cancelled Store closed the window";
    EXPECT_EQ(model.Sheet()->ColumnCount(), columns) << "a cancelled Store wrote";
    EXPECT_FALSE(Cell(1, 1).isEmpty()) << "a cancelled Store left the table without its components";

    W().PushButton1()->click();
    ASSERT_TRUE(BesideWait::AllShown());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    ASSERT_EQ(data->Model().Sheet()->ColumnCount(), columns + 2);
    EXPECT_EQ(data->Model().Sheet()->Heading(columns), QStringLiteral("PC1"));
    EXPECT_EQ(data->Model().Sheet()->Heading(columns + 1), QStringLiteral("PC2"));
}

} // namespace
