// The correspondence window through the application, and its analysis on worked tables and
// against R's singular value decomposition of the Pearson residuals: eigenvalues, the two
// sides' vectors, the map's labelled points and the scree plot's ranges.
#include "common/DrawnShapes.h"
#include "common/DrawnText.h"
#include "common/BesideWait.h"
#include "analyses/CorrespondenceWindow.h"
#include "model/TwoWayTable.h"
#include "numerics/SymmetricEigen.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "beside/BesideWork.h"

#include "ControlReading.h"
#include "CorrespondenceWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "DataFixtures.h"
#include "FrozenValues.h"
#include "app/AppHarness.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTabWidget>
#include <QThread>

#include <atomic>
#include <cmath>

using AnalysesTest::Choose;
using AnalysesTest::Frozen;

namespace {

// A data table of Row and Column texts with counts(r)(c) cases of levels "r<r>", "c<c>".
QString CountsText(const std::vector<std::vector<int>>& counts)
{
    QString text = QStringLiteral("Row\tColumn\n");
    for (std::size_t r = 0; r < counts.size(); ++r)
        for (std::size_t c = 0; c < counts[r].size(); ++c)
            for (int k = 0; k < counts[r][c]; ++k) text += QStringLiteral("r%1\tc%2\n").arg(r + 1).arg(c + 1);
    return text;
}

class CorrespondenceWindowTest : public AppHarness {
protected:
    void Open(const QString& text)
    {
        data = ShowData(AnalysesTest::DataFromText(text));
        window = OpenThrough<CorrespondenceWindow>("SummariseCorrespondence");
        ASSERT_NE(window.get(), nullptr);
        window->DrawPlot();
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    // The texts of the map's labels, in drawing order.
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const Shape& shape : W().MapPlot()->Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape))
                if (text->Text.startsWith(u'r') || text->Text.startsWith(u'c')) labels.push_back(text->Text.toStdString());
        return labels;
    }

    // The window's controls and state.
    CorrespondenceWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<CorrespondenceWindow> window;
};

TEST_F(CorrespondenceWindowTest, OpensOnTheFirstTwoFactorsAndDrawsTheMapTab)
{
    Open(QStringLiteral("A\tN\tB\tC\nx\t1.5\tu\tp\ny\t2.5\tv\tq\nx\t3.5\tv\tq\n"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Correspondence"));
    EXPECT_EQ(window->size(), QSize(430, 400));
    EXPECT_EQ(W().RowMenu()->currentText(), QStringLiteral("A"));
    EXPECT_EQ(W().ColumnMenu()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(W().PlotPanel()->currentIndex(), 0);
    EXPECT_EQ(W().PlotPanel()->tabText(1), QStringLiteral("Scree"));
    EXPECT_EQ(W().PlotCanvas()->focusPolicy(), Qt::NoFocus);
}

// The worked tables, with their rows and columns in the order given: the data window
// orders levels by their counts, so the table is filled as a data window would fill it.
TwoWayTable TableOf(const std::vector<std::vector<int>>& counts)
{
    TwoWayTable table;
    const int rows = static_cast<int>(counts.size()), columns = static_cast<int>(counts[0].size());
    table.Sums = std::make_shared<Matrix>(rows, columns);
    table.RowTotal.assign(static_cast<std::size_t>(rows + 1), 0.0);
    table.ColumnTotal.assign(static_cast<std::size_t>(columns + 1), 0.0);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            const double n = counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            table.Sums->Cell(r, c) = n;
            table.RowTotal[static_cast<std::size_t>(r)] += n;
            table.ColumnTotal[static_cast<std::size_t>(c)] += n;
            table.TotalSum += n;
        }
    return table;
}

void ExpectPoints(const Matrix& m, const std::vector<std::pair<double, double>>& points, const char* side)
{
    ASSERT_EQ(m.Rows, static_cast<int>(points.size())) << side;
    for (int r = 1; r <= m.Rows; ++r) {
        EXPECT_NEAR(m.Cell(r, 1), points[static_cast<std::size_t>(r - 1)].first, 0.005) << side << r;
        EXPECT_NEAR(m.Cell(r, 2), points[static_cast<std::size_t>(r - 1)].second, 0.005) << side << r;
    }
}

TEST(CorrespondenceAnalysis, WorkedTablesTheirTransposeAndEmptyLevels)
{
    const std::vector<std::vector<int>> counts{{10, 5, 3, 2}, {4, 8, 6, 1}, {2, 3, 9, 7}};
    const auto ca = Multivariate::Decompose(TableOf(counts));
    ASSERT_TRUE(ca);
    ASSERT_EQ(UBound(ca->Eigen), 3);
    EXPECT_NEAR(ca->Eigen[1], 13.2, 0.05);
    EXPECT_NEAR(ca->Eigen[2], 4.49, 0.005);
    EXPECT_EQ(ca->Eigen[3], 0.0);
    EXPECT_EQ(ca->RowVectors.Columns, 3);
    EXPECT_EQ(ca->ColumnVectors.Columns, 2);
    ExpectPoints(ca->RowVectors, {{-0.60, 0.55}, {-0.20, -0.80}, {0.78, 0.22}}, "rows");
    ExpectPoints(ca->ColumnVectors, {{-0.63, 0.55}, {-0.28, -0.65}, {0.42, -0.26}, {0.59, 0.47}}, "columns");

    // Swapped: the same eigenvalues, the coordinates on the other sides.
    std::vector<std::vector<int>> transposed(4, std::vector<int>(3));
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 4; ++c) transposed[c][r] = counts[r][c];
    const auto swapped = Multivariate::Decompose(TableOf(transposed));
    ASSERT_TRUE(swapped);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(swapped->Eigen[static_cast<std::size_t>(k)], ca->Eigen[static_cast<std::size_t>(k)], 1e-12);
    EXPECT_EQ(swapped->ColumnVectors.Columns, 3);
    EXPECT_EQ(swapped->RowVectors.Rows, 4);
    EXPECT_EQ(swapped->RowVectors.Columns, 2);

    // An empty row between the others is left out: the analysis is the one without it.
    const auto gap = Multivariate::Decompose(TableOf({{10, 5, 3, 2}, {0, 0, 0, 0}, {4, 8, 6, 1}, {2, 3, 9, 7}}));
    ASSERT_TRUE(gap);
    ExpectPoints(gap->RowVectors, {{-0.60, 0.55}, {-0.20, -0.80}, {0.78, 0.22}}, "gap");

    // 2 x 2: the rows (derived) lie on the first axis, the columns at unit eigenvectors.
    const auto two = Multivariate::Decompose(TableOf({{10, 5}, {3, 12}}));
    ASSERT_TRUE(two);
    EXPECT_NEAR(two->Eigen[1], 6.65, 0.005);
    EXPECT_EQ(two->Eigen[2], 0.0);
    ExpectPoints(two->RowVectors, {{-0.71, 0}, {0.71, 0}}, "2x2 rows");
    ExpectPoints(two->ColumnVectors, {{-0.75, 0.66}, {0.66, 0.75}}, "2x2 columns");

    // Independence: every residual 0, the derived side at the origin.
    const auto flat = Multivariate::Decompose(TableOf({{5, 5}, {5, 5}}));
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->Eigen[1], 0.0);
    ExpectPoints(flat->RowVectors, {{0, 0}, {0, 0}}, "independent");

    // A single non-empty row or column: nothing to decompose.
    EXPECT_FALSE(Multivariate::Decompose(TableOf({{10, 5}, {0, 0}})));
    EXPECT_FALSE(Multivariate::Decompose(TableOf({{10, 0}, {3, 0}})));
}

// A 30 x 25 table against R's svd of its residuals (make-correspondence-large.R): the
// eigenvalues to 1e-10 of their size, the decomposed side's 25 vectors and the derived side's
// first two to 1e-10, with R's signs turned as the analysis turns its own.
TEST(CorrespondenceAnalysis, AgreesWithRsSvdOnA30By25Table)
{
    const char* file = "correspondence-large-reference.txt";
    const auto key = [](const char* name, int a, int b) { return std::string(name) + std::to_string(a) + "." + std::to_string(b); };
    std::vector<std::vector<int>> counts(30, std::vector<int>(25));
    for (int r = 1; r <= 30; ++r)
        for (int c = 1; c <= 25; ++c)
            counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = static_cast<int>(Frozen(file, key("count.", r, c)));
    const auto ca = Multivariate::Decompose(TableOf(counts));
    ASSERT_TRUE(ca);
    ASSERT_EQ(UBound(ca->Eigen), 25);
    ASSERT_EQ(ca->ColumnVectors.Columns, 25);
    for (int k = 1; k <= 25; ++k) {
        const double eigen = Frozen(file, "eigen." + std::to_string(k));
        EXPECT_NEAR(ca->Eigen[static_cast<std::size_t>(k)], eigen, 1e-10 * eigen) << k;
        for (int c = 1; c <= 25; ++c)
            EXPECT_NEAR(ca->ColumnVectors.Cell(c, k), Frozen(file, key("column.", c, k)), 1e-10) << "column " << c << ", " << k;
    }
    for (int k = 1; k <= 2; ++k)
        for (int r = 1; r <= 30; ++r)
            EXPECT_NEAR(ca->RowVectors.Cell(r, k), Frozen(file, key("row.", r, k)), 1e-10) << "row " << r << ", " << k;
}

// A table near independence: its second eigenvalue, 2.9e-4, is small but no rounding error,
// and is kept (make-small-eigenvalues.R).
TEST(CorrespondenceAnalysis, KeepsAnEigenvalueBelowAThousandth)
{
    const char* file = "small-eigenvalues-reference.txt";
    std::vector<std::vector<int>> counts(3, std::vector<int>(4));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                static_cast<int>(Frozen(file, "ca.count." + std::to_string(r) + "." + std::to_string(c)));
    const auto ca = Multivariate::Decompose(TableOf(counts));
    ASSERT_TRUE(ca);
    ASSERT_EQ(UBound(ca->Eigen), 3);
    for (int k = 1; k <= 2; ++k) {
        const double eigen = Frozen(file, "ca.eigen" + std::to_string(k));
        EXPECT_NEAR(ca->Eigen[static_cast<std::size_t>(k)], eigen, 1e-10 * eigen) << k;
    }
    EXPECT_EQ(ca->Eigen[3], 0.0);
}

// count(r, c) = 1 + ((7919 r + 104729 c + 31 r c) mod 1009) mod 17, as
// make-correspondence-many-levels.R makes it.
std::vector<std::vector<int>> HashedCounts(int rows, int columns)
{
    std::vector<std::vector<int>> counts(static_cast<std::size_t>(rows), std::vector<int>(static_cast<std::size_t>(columns)));
    for (long long r = 1; r <= rows; ++r)
        for (long long c = 1; c <= columns; ++c)
            counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] =
                static_cast<int>(1 + ((7919 * r + 104729 * c + 31 * r * c) % 1009) % 17);
    return counts;
}

// A 320 x 300 table, past the 200 levels a side once refused: every eigenvalue to 1e-10 of
// the largest (those R finds below 1e-6 are 0 here too), the first two vectors of both sides
// to 1e-10 (make-correspondence-many-levels.R).
TEST(CorrespondenceAnalysis, AgreesWithRsSvdOnA320By300Table)
{
    const char* file = "correspondence-many-levels-reference.txt";
    const auto ca = Multivariate::Decompose(TableOf(HashedCounts(320, 300)));
    ASSERT_TRUE(ca);
    ASSERT_EQ(UBound(ca->Eigen), 300);
    const double largest = Frozen(file, "eigen.1");
    for (int k = 1; k <= 300; ++k)
        EXPECT_NEAR(ca->Eigen[static_cast<std::size_t>(k)], Frozen(file, "eigen." + std::to_string(k)), 1e-10 * largest) << k;
    for (int k = 1; k <= 2; ++k) {
        const std::string suffix = "." + std::to_string(k);
        for (int c = 1; c <= 300; ++c)
            EXPECT_NEAR(ca->ColumnVectors.Cell(c, k), Frozen(file, "column." + std::to_string(c) + suffix), 1e-10) << c << suffix;
        for (int r = 1; r <= 320; ++r)
            EXPECT_NEAR(ca->RowVectors.Cell(r, k), Frozen(file, "row." + std::to_string(r) + suffix), 1e-10) << r << suffix;
    }
}

// Sizes around the bound of 200 levels on the smaller side that was once refused, and ten
// times past it: each decomposes, its eigenvalues adding up to the Pearson chi-square of the
// table (summed here cell by cell) and its first vectors of unit length.
TEST(CorrespondenceAnalysis, DecomposesTablesOfAnyLengthAroundTheOldBound)
{
    for (const int n : {199, 200, 201, 2000}) {
        const std::vector<std::vector<int>> counts = HashedCounts(n + 11, n);
        const TwoWayTable table = TableOf(counts);
        double chiSquare = 0;
        for (int r = 1; r <= n + 11; ++r)
            for (int c = 1; c <= n; ++c) {
                const double expected = table.RowTotal[static_cast<std::size_t>(r)] *
                                        table.ColumnTotal[static_cast<std::size_t>(c)] / table.TotalSum;
                const double o = counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
                chiSquare += (o - expected) * (o - expected) / expected;
            }
        const auto ca = Multivariate::Decompose(table);
        ASSERT_TRUE(ca) << n;
        ASSERT_EQ(UBound(ca->Eigen), n);
        double sum = 0;
        for (int k = 1; k <= n; ++k) sum += ca->Eigen[static_cast<std::size_t>(k)];
        EXPECT_NEAR(sum, chiSquare, 1e-10 * chiSquare) << n;
        for (const Matrix* side : {&ca->RowVectors, &ca->ColumnVectors}) {
            double length = 0;
            for (int r = 1; r <= side->Rows; ++r) length += side->Cell(r, 1) * side->Cell(r, 1);
            EXPECT_NEAR(length, 1.0, 1e-10) << n;
        }
    }
}

// A raised stop ends the decomposition early, with nothing.
TEST(CorrespondenceAnalysis, AStopRaisedEndsItWithNothing)
{
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(Multivariate::Decompose(TableOf(HashedCounts(30, 25)), {}, &stop));
    // So does the eigen-decomposition on its own, between its rows.
    Matrix square(40, 40);
    for (int i = 1; i <= 40; ++i) square.Cell(i, i) = i;
    const Numerics::SymmetricEigenSystem stopped = Numerics::SymmetricEigen(square, &stop);
    EXPECT_TRUE(stopped.Values.empty());
    EXPECT_EQ(stopped.Vectors.Rows, 0);
}

// Headings g (a, b, c) and G (x, y) differ only in letter case: rows g and columns G make
// the 3 x 2 table of g by G, whichever heading comes first; the totals counted by hand.
TEST_F(CorrespondenceWindowTest, RowsAndColumnsWhoseHeadingsDifferOnlyInCase)
{
    for (const char* text : {"g\tG\na\tx\nb\ty\nc\ty\na\tx\nb\ty\nc\tx\na\ty\nb\tx\nc\ty\n",
                             "G\tg\nx\ta\ny\tb\ny\tc\nx\ta\ny\tb\nx\tc\ny\ta\nx\tb\ny\tc\n"}) {
        Open(QString::fromLatin1(text));
        W().RowMenu()->setCurrentIndex(W().RowMenu()->findText(QStringLiteral("g")));
        W().ColumnMenu()->setCurrentIndex(W().ColumnMenu()->findText(QStringLiteral("G")));
        ASSERT_EQ(W().RowMenu()->currentText(), QStringLiteral("g"));
        ASSERT_EQ(W().ColumnMenu()->currentText(), QStringLiteral("G"));
        const TwoWayTable& t = W().table();
        ASSERT_EQ(t.Rows, 3) << text;
        ASSERT_EQ(t.Columns, 2) << text;
        EXPECT_EQ(t.TotalSum, 9.0);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(t.RowTotal[static_cast<std::size_t>(r)], 3.0) << text << r;
        EXPECT_EQ(std::min(t.ColumnTotal[1], t.ColumnTotal[2]), 4.0) << text;
        EXPECT_EQ(std::max(t.ColumnTotal[1], t.ColumnTotal[2]), 5.0) << text;
        TearDown();
    }
}

TEST_F(CorrespondenceWindowTest, MapLabelsFollowTheLevelsAndTheScreePlotItsRanges)
{
    // Levels in the data window's order (by count): rows r3, r1, r2; then the columns.
    Open(CountsText({{10, 5, 3, 2}, {4, 8, 6, 1}, {2, 3, 9, 7}}));
    ASSERT_TRUE(W().Decomposed());
    std::vector<std::string> levels{"r3", "r1", "r2"};
    for (int c = 1; c <= 4; ++c) levels.push_back(W().table().Column[static_cast<std::size_t>(c)].toStdString());
    EXPECT_EQ(Labels(), levels);
    // Each point sits just over its label, these points being far apart.
    const std::vector<Shape> map = DrawnShapes::Of(W().MapPlot()->Vectors);
    for (std::size_t i = 1; i < map.size(); ++i)
        if (const auto* label = std::get_if<TextShape>(&map[i]))
            if (const auto* point = std::get_if<OvalShape>(&map[i - 1]))
                EXPECT_NEAR(label->X, point->X, 2.0) << label->Text.toStdString();
    W().PlotPanel()->setCurrentIndex(1);
    EXPECT_EQ(window->CurrentPlot(), W().ScreePlot().get());
    EXPECT_EQ(W().ScreePlot()->Xmin, 0.0);
    EXPECT_EQ(W().ScreePlot()->Xmax, 4.0);
    EXPECT_EQ(W().ScreePlot()->Ymin, 0.0);
    EXPECT_DOUBLE_EQ(W().ScreePlot()->Ymax, 1.1 * W().eigen()[1]);
}

// esoph's age and alcohol groups crowd the map ("75+" by "40-79", "45-54" by "55-64"): no
// label is drawn over another, each stays inside the picture, and none is left out.
TEST_F(CorrespondenceWindowTest, CrowdedLabelsNeverRunIntoEachOther)
{
    Open(AnalysesTest::FixtureText("esoph.txt"));
    ASSERT_TRUE(W().Decomposed());
    const PlotClass& plot = *W().MapPlot();
    QStringList levels;
    for (std::size_t r = 1; r < W().table().Row.size(); ++r) levels << W().table().Row[r];
    for (std::size_t c = 1; c < W().table().Column.size(); ++c) levels << W().table().Column[c];
    std::vector<QRectF> boxes;
    for (const Shape& shape : DrawnShapes::Of(plot.Vectors))
        if (const auto* text = std::get_if<TextShape>(&shape))
            if (levels.contains(text->Text)) boxes.push_back(DrawnText::Box(*text));
    EXPECT_EQ(boxes.size(), 10U); // six age groups and four alcohol groups
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(QRectF(0, 0, plot.Vectors.Width, plot.Vectors.Height).contains(boxes[i])) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
    }
}

TEST_F(CorrespondenceWindowTest, AgreesWithRsDecompositionOfHairAndEyeColour)
{
    Open(AnalysesTest::FixtureText("hair-eye.txt"));
    ASSERT_EQ(UBound(W().eigen()), 4);
    double sum = 0;
    for (int k = 1; k <= 4; ++k) {
        const double r = Frozen("correspondence-reference.txt", "hair.eigen" + std::to_string(k));
        EXPECT_NEAR(W().eigen()[static_cast<std::size_t>(k)], r, 1e-11 * 123.6) << k;
        sum += W().eigen()[static_cast<std::size_t>(k)];
    }
    EXPECT_NEAR(sum, Frozen("correspondence-reference.txt", "hair.chisq"), 1e-10);
    // Each side's vector of a dimension agrees with R's up to one sign for both sides.
    const std::vector<QString>& rows = W().table().Row;
    const std::vector<QString>& columns = W().table().Column;
    for (int k = 1; k <= 2; ++k) {
        const auto reference = [&](const char* side, const QString& level) {
            return Frozen("correspondence-reference.txt",
                          std::string("hair.") + side + "." + level.toStdString() + "." + std::to_string(k));
        };
        const double sign = W().CCTEigen()->Cell(1, k) * reference("row", rows[1]) < 0 ? -1.0 : 1.0;
        for (int r = 1; r <= 4; ++r)
            EXPECT_NEAR(sign * W().CCTEigen()->Cell(r, k), reference("row", rows[static_cast<std::size_t>(r)]), 1e-9)
                << k << rows[static_cast<std::size_t>(r)].toStdString();
        for (int c = 1; c <= 4; ++c)
            EXPECT_NEAR(sign * W().CTCEigen()->Cell(c, k), reference("column", columns[static_cast<std::size_t>(c)]),
                        1e-9)
                << k << columns[static_cast<std::size_t>(c)].toStdString();
    }
}

TEST_F(CorrespondenceWindowTest, OneVariableAgainstItselfGivesDistinctVectors)
{
    // The table is diagonal (6, 4, 2): eigenvalues 12, 12 and 0. The repeated eigenvalue
    // gets two orthogonal vectors, so the levels no longer collapse onto one point.
    QString text = QStringLiteral("A\tB\n");
    for (int k = 0; k < 6; ++k) text += QStringLiteral("a\tz\n");
    for (int k = 0; k < 4; ++k) text += QStringLiteral("b\tz\n");
    for (int k = 0; k < 2; ++k) text += QStringLiteral("c\tz\n");
    Open(text);
    W().ColumnMenu()->setCurrentIndex(0);
    ASSERT_TRUE(W().Decomposed());
    EXPECT_NEAR(W().eigen()[1], 12, 1e-12);
    EXPECT_NEAR(W().eigen()[2], 12, 1e-12);
    EXPECT_EQ(W().eigen()[3], 0.0);
    const Matrix& v = *W().CTCEigen();
    double dot = 0;
    for (int r = 1; r <= 3; ++r) dot += v.Cell(r, 1) * v.Cell(r, 2);
    EXPECT_NEAR(dot, 0.0, 1e-14);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_NEAR(W().CCTEigen()->Cell(r, 1), v.Cell(r, 1), 1e-12) << r;
        EXPECT_NEAR(W().CCTEigen()->Cell(r, 2), v.Cell(r, 2), 1e-12) << r;
    }
}

TEST_F(CorrespondenceWindowTest, ATableOfOneLevelKeepsTheLastEigenvaluesAndDrawsBlankPlots)
{
    Open(CountsText({{10, 5}, {3, 12}}));
    const double eigen1 = W().eigen()[1];
    // Only r1 in the slice of B = x would do; here the column popup names no variable.
    W().ColumnMenu()->addItem(QStringLiteral("Gone"));
    W().ColumnMenu()->setCurrentIndex(W().ColumnMenu()->count() - 1);
    EXPECT_FALSE(W().Decomposed());
    EXPECT_EQ(W().eigen()[1], eigen1);
    // A blank map: the background alone.
    EXPECT_EQ(W().MapPlot()->Vectors.Count(), 1);
    W().PlotPanel()->setCurrentIndex(1);
    EXPECT_EQ(W().ScreePlot()->Vectors.Count(), 1);
}

// 10,000 rows: Id of 5,000 levels (each twice), A and B of 201 levels on the diagonal (A's
// level k with B's level k only) and G of three levels.
QString ManyLevelsText()
{
    QString text = QStringLiteral("Id\tA\tB\tG\n");
    for (int k = 0; k < 10000; ++k)
        text += QStringLiteral("ID%1\ta%2\tb%2\tg%3\n").arg(k % 5000 + 1).arg(k % 201 + 1).arg(k % 3 + 1);
    return text;
}

// The sentence a plot shows in place of its drawing, its lines joined by spaces (a long one
// is broken to fit the canvas), empty when it shows none.
QString RefusalDrawn(const PlotClass& plot)
{
    QString sentence;
    for (const Shape& shape : plot.Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape))
            if (!sentence.isEmpty() || text->Text.startsWith(QStringLiteral("Too many")))
                sentence += (sentence.isEmpty() ? QString() : QStringLiteral(" ")) + text->Text;
    return sentence;
}

// Events processed until the decomposition beside the window has ended or been shown.
bool DecompositionEnds(CorrespondenceWindow::Access w, int seconds = 120)
{
    QElapsedTimer timer;
    timer.start();
    while (w.Decomposing()->Running()) {
        if (timer.elapsed() > seconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A table whose cells would not fit is refused, naming its sizes; the smaller side's length
// is no reason: 201 levels against 201 or 5,000 are decomposed. A smaller choice after a
// refusal is analysed again.
TEST_F(CorrespondenceWindowTest, RefusesOnlyTablesTooLargeToTabulateAndWorksAgainAfterASmallerChoice)
{
    Open(ManyLevelsText());
    struct Case {
        const char* row;
        const char* column;
        const char* sentence;
        int eigenvalues;
    };
    for (const Case c : {Case{"Id", "Id", "Too many levels to tabulate: 5000 \u00d7 5000.", 0}, Case{"A", "B", "", 201},
                         Case{"B", "Id", "", 201}}) {
        Choose(W().RowMenu(), QString::fromLatin1(c.row));
        Choose(W().ColumnMenu(), QString::fromLatin1(c.column));
        ASSERT_TRUE(DecompositionEnds(W()));
        EXPECT_EQ(W().Refusal(), QString::fromUtf8(c.sentence)) << c.row << c.column;
        EXPECT_EQ(RefusalDrawn(*W().MapPlot()), QString::fromUtf8(c.sentence));
        EXPECT_EQ(W().Decomposed(), c.eigenvalues > 0) << c.row << c.column;
        if (c.eigenvalues > 0) {
            EXPECT_EQ(UBound(W().eigen()), c.eigenvalues) << c.row << c.column;
        }
        // A smaller choice is analysed again: three levels against the row's.
        Choose(W().ColumnMenu(), QStringLiteral("G"));
        ASSERT_TRUE(DecompositionEnds(W()));
        EXPECT_TRUE(W().Refusal().isEmpty());
        EXPECT_TRUE(W().Decomposed()) << c.row;
        EXPECT_EQ(UBound(W().eigen()), 3);
        EXPECT_EQ(RefusalDrawn(*W().MapPlot()), QString());
    }
}

// 20,000 rows: A of 2,000 levels and B of 300, each level of A ten times over with a
// different b each time, and G of three levels.
QString TwoThousandLevelsText()
{
    QString text = QStringLiteral("A\tB\tG\n");
    for (int k = 0; k < 20000; ++k)
        text += QStringLiteral("a%1\tb%2\tg%3\n").arg(k % 2000 + 1).arg((k % 2000 * 7 + k / 2000) % 300 + 1).arg(k % 3 + 1);
    return text;
}

// A table of 2,000 x 300 levels is decomposed beside the window: the choice returns
// before it, with no busy cursor, blank plots and the window's thread free; a choice made
// meanwhile stops it and its result never shows.
TEST_F(CorrespondenceWindowTest, ALargeTableIsDecomposedBesideTheWindowAndAnOlderOneNeverShows)
{
    Open(TwoThousandLevelsText()); // opens on A by B
    Choose(W().ColumnMenu(), QStringLiteral("G"));
    BesideWork::HoldSteps(true);
    Choose(W().ColumnMenu(), QStringLiteral("B"));
    EXPECT_TRUE(W().Decomposing()->Running());
    EXPECT_FALSE(W().Decomposed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Choose(W().ColumnMenu(), QStringLiteral("G")); // three levels: shown at once
    EXPECT_FALSE(W().Decomposing()->Running());
    EXPECT_TRUE(W().Decomposed());
    EXPECT_EQ(UBound(W().eigen()), 3);
    Choose(W().ColumnMenu(), QStringLiteral("B"));
    EXPECT_TRUE(W().Decomposing()->Running());
    BesideWork::HoldSteps(false);
    QCoreApplication::processEvents(); // the window's thread is free while it runs
    ASSERT_TRUE(DecompositionEnds(W()));
    ASSERT_TRUE(W().Decomposed());
    EXPECT_EQ(UBound(W().eigen()), 300);
    EXPECT_EQ(UBound(W().table().Row), 2000);
    EXPECT_EQ(W().CCTEigen()->Rows, 2000);
}

// Closing the window stops its decomposition wherever it is: held before it begins, just let
// begin, and once its progress shows (or it has ended, when the closing has nothing to stop);
// its step ends.
TEST_F(CorrespondenceWindowTest, ClosingTheWindowStopsItsDecompositionAtOnce)
{
    enum class When { Held, Begun, ProgressShown };
    for (const When when : {When::Held, When::Begun, When::ProgressShown}) {
        {
            std::optional<BesideWait::HeldSteps> held;
            held.emplace();
            Open(TwoThousandLevelsText()); // opens on A by B, beside the window
            ASSERT_TRUE(W().Decomposing()->Running());
            if (when != When::Held) held.reset();
            if (when == When::ProgressShown) {
                ASSERT_TRUE(BesideWait::Within(120, [&] { return W().Decomposing()->ShowsProgress() || !W().Decomposing()->Running(); }));
            }
            window.reset();
        }
        EXPECT_TRUE(BesideWait::StepsEnd()) << static_cast<int>(when);
        data.reset();
    }
}

TEST_F(CorrespondenceWindowTest, OpensWithOneAnalysisOfThePairingShownAndRepaintsDrawTheLastOne)
{
    Open(ManyLevelsText());
    ASSERT_TRUE(DecompositionEnds(W()));
    // Filling the popups analyses nothing (Id against itself least of all): the analyses are
    // of the pairing the popups show, Id by A, once as the window opens and at most once
    // more at the activation that follows its registration (which raises its flag).
    EXPECT_GE(W().Analyses(), 1);
    EXPECT_LE(W().Analyses(), 2);
    EXPECT_EQ(UBound(W().table().Row), 5000);
    EXPECT_EQ(UBound(W().table().Column), 201);
    const int opened = W().Analyses();
    Choose(W().ColumnMenu(), QStringLiteral("G"));
    ASSERT_EQ(W().Analyses(), opened + 1);
    const QImage picture = W().PlotCanvas()->Picture();
    ASSERT_FALSE(picture.isNull());
    // 5,003 levels: every point drawn, a label only where it keeps clear of the others.
    int points = 0, labels = 0;
    for (const Shape& shape : DrawnShapes::Of(W().MapPlot()->Vectors)) {
        points += std::holds_alternative<OvalShape>(shape);
        if (const auto* text = std::get_if<TextShape>(&shape)) labels += text->Text.startsWith(u'I') || text->Text.startsWith(u'g');
    }
    EXPECT_EQ(points, 5003);
    EXPECT_GT(labels, 3);
    EXPECT_LT(labels, 500);
    // Paints, resizes, a change of tab and a return to the front over unchanged data draw the
    // last analysis again without running it.
    window->show();
    for (int i = 0; i < 3; ++i) W().PlotCanvas()->repaint();
    window->resize(window->width() + 10, window->height());
    W().PlotPanel()->setCurrentIndex(1);
    W().PlotPanel()->setCurrentIndex(0);
    window->Event_Activate();
    EXPECT_EQ(W().Analyses(), opened + 1);
    EXPECT_EQ(W().PlotCanvas()->Picture().isNull(), false);
    // So does a broadcast over unchanged data. A change of the data runs it again: a
    // broadcast at once, an edit at the next activation.
    data->UpdateChildren();
    EXPECT_EQ(W().Analyses(), opened + 1);
    DataWindow::Access{*data}.Retype(); // a change the window has not been told of
    data->UpdateChildren();
    EXPECT_EQ(W().Analyses(), opened + 2);
    DataWindow::Access{*data}.Retype(); // a change the window has not been told of
    window->Event_Activate();
    EXPECT_EQ(W().Analyses(), opened + 3);
}

} // namespace
