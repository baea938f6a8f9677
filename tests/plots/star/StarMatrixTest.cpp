// The Matrix page: cell geometry, correlations of the in-slice pairs against R, shading and
// values, points scaled per cell, and the two drawing paths leaving the same hit list.
#include "StarTestData.h"
#include "common/DrawnText.h"

#include "plot/Colours.h"
#include "model/Extraction.h"
#include "plots/star/MatrixPlot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using Arrays::At;
using Multivariate::CorrelationKind;
using PlotTest::ShapesOf;
using StarTest::Ref;

namespace {

struct Matrix : StarTest::Ticks {
    using Ticks::Ticks;
    void Draw(CorrelationKind correlation, bool plotless, bool faster, double ratio = 1.0)
    {
        Multivariate::DrawMatrixPlot(*on.plot, *data, star, {correlation, plotless, faster, QSize(370, 370), ratio},
                                     picture);
    }
    std::vector<TextShape> Texts() { return ShapesOf<TextShape>(Plot()); }
    QImage picture;
};

// The shading boxes: filled rectangles other than the white background.
std::vector<RectShape> Shades(const PlotClass& plot)
{
    std::vector<RectShape> shades;
    for (const RectShape& r : ShapesOf<RectShape>(plot))
        if (r.FillOpacity > 0 && !(r.Width == plot.Vectors.Width && r.Height == plot.Vectors.Height)) shades.push_back(r);
    return shades;
}

// r of (X, Up) is 1, of (X, Flat) 0 and of (X, Half) 0.5, each exactly.
const QString kShades = QStringLiteral("X\tUp\tFlat\tHalf\n1\t1\t1\t0\n2\t2\t0\t2\n3\t3\t1\t1\n");

} // namespace

TEST(StarMatrixGeometry, ThreeVariablesOnTheDesignedCanvas)
{
    const Multivariate::MatrixGeometry cell(QSize(370, 370), 3);
    EXPECT_EQ(cell.CellWidth, 121);
    EXPECT_EQ(cell.CellHeight, 121);
    EXPECT_EQ(cell.OffsetX, 3);
    EXPECT_EQ(cell.OffsetY, 3);
    const Multivariate::MatrixGeometry wide(QSize(500, 300), 4);
    EXPECT_EQ(wide.CellWidth, 123);
    EXPECT_EQ(wide.CellHeight, 73);
    EXPECT_EQ(wide.OffsetX, 4);
    EXPECT_EQ(wide.OffsetY, 4);
}

TEST(StarMatrixCorrelation, CellsAgreeWithROnThePairsInsideTheSlice)
{
    for (const char* set : {"full", "missing"})
        for (const bool notSetosa : {false, true}) {
            auto data = StarTest::Iris(set == std::string("full") ? "iris.txt" : "iris-missing.txt", notSetosa);
            const QString key = QString::fromLatin1(set) + (notSetosa ? " notsetosa" : " all");
            for (const QString& a : StarTest::kTicked)
                for (const QString& b : StarTest::kTicked) {
                    if (a == b) continue;
                    const int va = data->ContinuousID(a), vb = data->ContinuousID(b);
                    const double pearson = Ref(key + " pearson " + a + ' ' + b).at(0);
                    const double spearman = Ref(key + " spearman " + a + ' ' + b).at(0);
                    EXPECT_NEAR(Multivariate::CellCorrelation(*data, va, vb, CorrelationKind::Pearson), pearson, 1e-13)
                        << key.toStdString() << ' ' << a.toStdString() << ' ' << b.toStdString();
                    EXPECT_NEAR(Multivariate::CellCorrelation(*data, va, vb, CorrelationKind::Spearman), spearman, 1e-13)
                        << key.toStdString() << ' ' << a.toStdString() << ' ' << b.toStdString();
                }
        }
}

TEST(StarMatrixShading, GreysFollowTheSizeOfTheCorrelation)
{
    EXPECT_EQ(Multivariate::CorrelationGrey(1), 0);
    EXPECT_EQ(Multivariate::CorrelationGrey(-1), 0);
    EXPECT_EQ(Multivariate::CorrelationGrey(0), 255);
    EXPECT_EQ(Multivariate::CorrelationGrey(0.5), 127);
    EXPECT_EQ(Multivariate::CorrelationGrey(-0.5), 127);

    Matrix m(kShades, {"X", "Up", "Flat", "Half"});
    m.Draw(CorrelationKind::Pearson, true, false);
    const Multivariate::MatrixGeometry cell(QSize(370, 370), 4);
    // Column 1 (X) against rows 2, 3, 4: the shaded boxes in drawing order.
    const auto shades = Shades(m.Plot());
    ASSERT_EQ(shades.size(), 12u);
    EXPECT_EQ(shades[0].FillColour, Colour::RGB(0, 0, 0));
    EXPECT_EQ(shades[1].FillColour, Colour::RGB(255, 255, 255));
    EXPECT_EQ(shades[2].FillColour, Colour::RGB(127, 127, 127));
    EXPECT_EQ(shades[2].Width, 0.9 * cell.CellWidth);
    EXPECT_NEAR(shades[2].X, cell.OffsetX + 0.5 * cell.CellWidth, 1e-9);
    EXPECT_NEAR(shades[2].Y, cell.OffsetY + 3.5 * cell.CellHeight, 1e-9);
    // Values in place of points: four names, then one value per cell.
    const auto texts = m.Texts();
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[4].Text, "+1.00");
    EXPECT_EQ(texts[5].Text, "0.00");
    EXPECT_EQ(texts[6].Text, "+0.50");
    EXPECT_EQ(texts[4].X, static_cast<int>(cell.OffsetX + 0.5 * cell.CellWidth));
    EXPECT_EQ(m.Plot().Vectors.Shapes.size(), 1u + 16u + 12u);
    EXPECT_EQ(UBound(m.Plot().SObs), 0);
}

TEST(StarMatrixShading, NothingButNamesWithoutACorrelationOrPoints)
{
    Matrix m(kShades, {"X", "Up", "Half"});
    // "None" with the values box still ticked: no shading, value, frame or point.
    m.Draw(CorrelationKind::None, true, false);
    EXPECT_EQ(m.Texts().size(), 3u);
    EXPECT_EQ(m.Plot().Vectors.Shapes.size(), 4u);
    // Negative r takes the minus section.
    Matrix n(QStringLiteral("X\tDown\n1\t4\n2\t2\n3\t1\n"), {"X", "Down"});
    n.Draw(CorrelationKind::Pearson, true, false);
    EXPECT_EQ(n.Texts().back().Text, QString::fromStdString("-0.98"));
}

TEST(StarMatrixShading, AnUndefinedCorrelationNeitherShadesNorWrites)
{
    struct Case {
        const char* What;
        QString Table;
    };
    const std::vector<Case> cases = {
        {"a single pair", QStringLiteral("X\tY\n1\t5\n2\tNA\n3\tNA\nNA\t7\n")},
        {"an axis without spread", QStringLiteral("X\tY\n1\t5\n2\t5\n3\t5\nNA\t7\n")},
    };
    for (const Case& c : cases) {
        Matrix m(c.Table, {});
        m.star.VariableID = {0, m.data->ContinuousID("X"), m.data->ContinuousID("Y")};
        m.star.VariableName = {QString(), "X", "Y"};
        m.star.Cts = 2;
        m.star.P = {0, 1};
        for (const CorrelationKind kind : {CorrelationKind::Pearson, CorrelationKind::Spearman}) {
            m.Draw(kind, true, false);
            EXPECT_TRUE(Shades(m.Plot()).empty()) << c.What;
            EXPECT_EQ(m.Texts().size(), 2u) << c.What; // the names alone
        }
    }
}

TEST(StarMatrixPoints, PointsFillTheCellAndAnAxisWithoutSpreadSitsInTheMiddle)
{
    // The (X, Y) cell has pairs at (1, 3) and (3, 3): Y does not spread there.
    Matrix m(QStringLiteral("X\tY\n1\t3\n3\t3\nNA\t8\n"), {"X", "Y"});
    m.star.VariableID = {0, m.data->ContinuousID("X"), m.data->ContinuousID("Y")};
    m.star.VariableName = {QString(), "X", "Y"};
    m.star.Cts = 2;
    m.star.P = {0, 1};
    m.Draw(CorrelationKind::None, false, false);
    const Multivariate::MatrixGeometry cell(QSize(370, 370), 2);
    const double w = cell.CellWidth, h = cell.CellHeight;
    ASSERT_EQ(UBound(m.Plot().SObs), 4);
    // Cell (1, 2): x from 0.1 to 0.9 of the cell; y in the middle.
    EXPECT_EQ(m.Plot().SX[1], std::lround(cell.OffsetX + 0.1 * w));
    EXPECT_EQ(m.Plot().SX[2], std::lround(cell.OffsetX + 0.9 * w));
    EXPECT_EQ(m.Plot().SY[1], std::lround(cell.OffsetY + 1.5 * h));
    EXPECT_EQ(m.Plot().SObs[2], 2);
    // Cell (2, 1): the axes exchanged.
    EXPECT_EQ(m.Plot().SX[3], std::lround(cell.OffsetX + 1.5 * w));
    EXPECT_EQ(m.Plot().SY[3], std::lround(cell.OffsetY + 0.9 * h));
    EXPECT_EQ(m.Plot().SY[4], std::lround(cell.OffsetY + 0.1 * h));
    // Frames at 80 % and grey; points at 80 %; then opaque again.
    const auto frames = ShapesOf<RectShape>(m.Plot());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].BorderColour, Colour::RGB(200, 200, 200));
    const auto points = ShapesOf<OvalShape>(m.Plot());
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].FillOpacity, 80);
    EXPECT_EQ(points[0].Width, 2 * m.Plot().PointSize);
    EXPECT_EQ(m.Plot().Opacity, 100);
}

TEST(StarMatrixPaths, TheFasterPathLeavesTheSameHitListAndThePlotAsItWas)
{
    Matrix m(StarTest::Fixture("iris-missing.txt"), StarTest::kTicked);
    m.Draw(CorrelationKind::Spearman, false, false);
    const std::vector<int> sx = m.Plot().SX, sy = m.Plot().SY, obs = m.Plot().SObs;
    const std::size_t shapes = m.Plot().Vectors.Shapes.size();
    // At most every pair of every cell (12 cells, each with its own pairwise-complete count),
    // no two on one pixel: the last pair of a pixel covers the others there.
    int pairs = 0;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            if (i != j) {
                pairs += UBound(Extraction::NumericalBi(*m.data, m.star.VariableID[At(i)],
                                                        m.star.VariableID[At(j)], 0, 0, {}, {}).X);
            }
    EXPECT_LE(UBound(obs), pairs);
    std::set<std::pair<int, int>> pixels;
    for (int k = 1; k <= UBound(obs); ++k) pixels.insert({sx[At(k)], sy[At(k)]});
    EXPECT_EQ(static_cast<int>(pixels.size()), UBound(obs));

    m.Draw(CorrelationKind::Spearman, false, true);
    m.Draw(CorrelationKind::Spearman, false, true);
    EXPECT_EQ(m.Plot().SX, sx);
    EXPECT_EQ(m.Plot().SY, sy);
    EXPECT_EQ(m.Plot().SObs, obs);
    EXPECT_EQ(m.Plot().Vectors.Shapes.size(), shapes);
    ASSERT_EQ(m.picture.size(), QSize(370, 370));
    // A point's pixel is painted; the ground elsewhere is white.
    EXPECT_NE(m.picture.pixel(sx[1], sy[1]), QColor(Qt::white).rgb());
    EXPECT_EQ(m.picture.pixel(0, 0), QColor(Qt::white).rgb());
}

// Many rows on few pixels: each cell draws one point per pixel it covers, the last row's,
// in both ways of drawing, however many rows there are.
TEST(StarMatrixPaths, ACellDrawsOnePointPerPixel)
{
    QString table = QStringLiteral("A\tB\tC\n");
    const int rows = 5000;
    for (int i = 1; i <= rows; ++i) table += QStringLiteral("%1\t%2\t%3\n").arg(i % 10).arg(i % 7).arg(i % 5);
    Matrix m(table, {"A", "B", "C"});
    for (const bool faster : {false, true}) {
        m.Draw(CorrelationKind::None, false, faster);
        // Cells (A, B) and (B, A) hold the 70 pairs of values, (A, C) and (C, A) 10, (B, C) and (C, B) 35.
        EXPECT_EQ(UBound(m.Plot().SObs), 2 * (70 + 10 + 35)) << faster;
        // Row 4991 is the last of 1 for A, 0 for B: (1 mod 10, 4991 mod 7 = 0).
        EXPECT_NE(std::find(m.Plot().SObs.begin(), m.Plot().SObs.end(), rows - 9), m.Plot().SObs.end());
        EXPECT_EQ(std::find(m.Plot().SObs.begin(), m.Plot().SObs.end(), 1), m.Plot().SObs.end());
    }
}

TEST(StarMatrixPaths, TooFewVariablesOrObservationsGiveABlankSurface)
{
    Matrix m(kShades, {"X"});
    m.Draw(CorrelationKind::Pearson, false, false);
    EXPECT_EQ(m.Plot().Vectors.Shapes.size(), 1u);
    m.Draw(CorrelationKind::Pearson, false, true);
    EXPECT_EQ(m.picture.pixel(185, 185), QColor(Qt::white).rgb());
    EXPECT_EQ(UBound(m.Plot().SObs), 0);
}

TEST(StarMatrixPaths, FastPointsAreOpaqueDiscsAndSizeZeroStillHits)
{
    Matrix m(QStringLiteral("X\tY\n1\t1\n2\t3\n3\t2\n"), {"X", "Y"});
    m.Plot().PointSize = 3;
    m.Draw(CorrelationKind::None, false, true);
    ASSERT_EQ(UBound(m.Plot().SObs), 6);
    // The first point's disc: its middle painted black, the corners of its square white.
    const Multivariate::MatrixGeometry cell(QSize(370, 370), 2);
    const double x = cell.OffsetX + 0.1 * cell.CellWidth, y = cell.OffsetY + 2 * cell.CellHeight - 0.1 * cell.CellHeight;
    const int left = static_cast<int>(x - 3), top = static_cast<int>(y - 3);
    EXPECT_EQ(m.picture.pixel(left + 3, top + 3), QColor(Qt::black).rgb());
    EXPECT_EQ(m.picture.pixel(left + 2, top + 5), QColor(Qt::black).rgb());
    EXPECT_EQ(m.picture.pixel(left, top), QColor(Qt::white).rgb());
    EXPECT_EQ(m.picture.pixel(left + 5, top + 5), QColor(Qt::white).rgb());

    m.Plot().PointSize = 0;
    m.Draw(CorrelationKind::None, false, true);
    EXPECT_EQ(m.picture.pixel(left + 3, top + 3), QColor(Qt::white).rgb());
    EXPECT_EQ(UBound(m.Plot().SObs), 6);
}

TEST(StarMatrixPaths, TheFastBitmapHasTheCanvasPixelRatioAndTheSameHits)
{
    Matrix m(QStringLiteral("X\tY\n1\t1\n2\t3\n3\t2\n"), {"X", "Y"});
    m.Plot().PointSize = 3;
    m.Draw(CorrelationKind::None, false, true);
    const std::vector<int> sx = m.Plot().SX, sy = m.Plot().SY;
    m.Draw(CorrelationKind::None, false, true, 2.0);
    ASSERT_EQ(m.picture.size(), QSize(740, 740));
    EXPECT_EQ(m.picture.devicePixelRatio(), 2.0);
    // The hit list stays in canvas pixels.
    EXPECT_EQ(m.Plot().SX, sx);
    EXPECT_EQ(m.Plot().SY, sy);
    // The first point's disc has twice the radius in the picture's own pixels: of the
    // square of side 12 from twice its corner, the middle and the edge rows' middles are
    // black, the corners white.
    const Multivariate::MatrixGeometry cell(QSize(370, 370), 2);
    const double x = cell.OffsetX + 0.1 * cell.CellWidth, y = cell.OffsetY + 2 * cell.CellHeight - 0.1 * cell.CellHeight;
    const int left = static_cast<int>((x - 3) * 2), top = static_cast<int>((y - 3) * 2);
    for (const QPoint inside : {QPoint(6, 6), QPoint(6, 0), QPoint(6, 11), QPoint(0, 6), QPoint(11, 6)})
        EXPECT_EQ(m.picture.pixel(left + inside.x(), top + inside.y()), QColor(Qt::black).rgb()) << inside.x() << inside.y();
    for (const QPoint corner : {QPoint(1, 1), QPoint(10, 10), QPoint(1, 10), QPoint(10, 1)})
        EXPECT_EQ(m.picture.pixel(left + corner.x(), top + corner.y()), QColor(Qt::white).rgb()) << corner.x() << corner.y();
}

// The names on the diagonal stay inside their own cells, a long one shortened to its
// beginning and an ellipsis (six of the swiss data's names on the designed canvas).
TEST(StarMatrixNames, EachNameStaysInsideItsCell)
{
    const QStringList names = {"Fertility", "Agriculture", "Examination", "Education", "Catholic", "Infant.Mortality"};
    Matrix m(names.join(u'\t') + QStringLiteral("\n80\t17\t15\t12\t10\t22\n83\t45\t6\t9\t84\t22\n92\t39\t5\t5\t93\t20\n"), names);
    m.Draw(CorrelationKind::None, false, false);
    const Multivariate::MatrixGeometry cell(QSize(370, 370), 6);
    const auto texts = m.Texts();
    ASSERT_GE(texts.size(), 6u);
    int shortened = 0;
    for (int k = 1; k <= 6; ++k) {
        const TextShape& name = texts[static_cast<std::size_t>(k - 1)];
        const QRectF ink = DrawnText::Ink(name);
        const double left = cell.OffsetX + (k - 1) * cell.CellWidth;
        EXPECT_GE(ink.left(), left) << name.Text.toStdString();
        EXPECT_LE(ink.right(), left + cell.CellWidth) << name.Text.toStdString();
        if (name.Text == names[k - 1]) continue;
        ++shortened;
        EXPECT_TRUE(name.Text.endsWith(QChar(0x2026)) && names[k - 1].startsWith(name.Text.chopped(1))) << name.Text.toStdString();
    }
    EXPECT_GE(shortened, 1);
}
