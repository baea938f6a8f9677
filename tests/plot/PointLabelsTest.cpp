// The labels of a scatter's points never run into each other or out of the picture: a label
// crowded out of its place moves to another beside its point, then further out with a
// leader, and is left out when no place is left.
#include "PlotFixture.h"
#include "common/DrawnText.h"
#include "plot/PointLabels.h"

#include <QRectF>

#include <vector>

namespace {

class PointLabelsTest : public PlotTest {
protected:
    PointLabelsTest() { plot->Clear(); }

    std::vector<TextShape> Texts() const
    {
        std::vector<TextShape> texts;
        for (const Shape& shape : plot->Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(*text);
        return texts;
    }
    int Leaders() const
    {
        int lines = 0;
        for (const Shape& shape : plot->Vectors.Shapes) lines += std::holds_alternative<LineShape>(shape);
        return lines;
    }
    // No two texts' boxes meet, and each lies inside the picture.
    void ExpectApart() const
    {
        const std::vector<TextShape> texts = Texts();
        const QRectF picture(0, 0, plot->Vectors.Width, plot->Vectors.Height);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QRectF box = DrawnText::Box(texts[i]);
            EXPECT_TRUE(picture.contains(box)) << texts[i].Text.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(box.intersects(DrawnText::Box(texts[j])))
                    << texts[i].Text.toStdString() << " on " << texts[j].Text.toStdString();
        }
    }
};

} // namespace

TEST_F(PointLabelsTest, LabelsOfOnePointTakeThePlacesLeftAroundItThenAreLeftOut)
{
    PointLabels labels(*plot);
    int written = 0;
    for (int k = 1; k <= 20; ++k) written += labels.Write(QStringLiteral("level %1").arg(k), 200, 150);
    EXPECT_GE(written, 8);
    EXPECT_LE(written, 16);
    EXPECT_EQ(labels.LeftOut(), 20 - written);
    ExpectApart();
    // The first is centred under its point, 4 pixels down; those further out have leaders.
    const QRectF first = DrawnText::Box(Texts().front());
    EXPECT_NEAR(first.center().x(), 200, 1e-9);
    EXPECT_NEAR(first.top(), 154, 1e-9);
    EXPECT_GT(Leaders(), 0);
    EXPECT_LT(Leaders(), written);
}

TEST_F(PointLabelsTest, CrowdedPointsAndPointsAtTheEdgesKeepTheirLabelsApartAndInside)
{
    PointLabels labels(*plot);
    // A tight diagonal, as a map's neighbouring levels lie, and the picture's corners.
    for (int k = 0; k < 12; ++k) labels.Write(QStringLiteral("%1-%2").arg(25 + 10 * k).arg(34 + 10 * k), 150 + 3 * k, 120 + 2 * k);
    const int crowded = labels.LeftOut();
    EXPECT_LT(crowded, 6);
    for (const QPointF corner : {QPointF(0, 0), QPointF(400, 0), QPointF(0, 300), QPointF(400, 300)})
        EXPECT_TRUE(labels.Write(QStringLiteral("corner"), corner.x(), corner.y()));
    EXPECT_EQ(Texts().size(), 16U - static_cast<std::size_t>(crowded));
    ExpectApart();
}

TEST_F(PointLabelsTest, ALabelBesideItsPointBeginsOrEndsFourPixelsFromIt)
{
    PointLabels labels(*plot);
    labels.Write(QStringLiteral("right"), 100, 100, PointLabels::First::Right);
    labels.Write(QStringLiteral("left"), 300, 200, PointLabels::First::Left);
    const std::vector<TextShape> texts = Texts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_NEAR(DrawnText::Box(texts[0]).left(), 104, 1e-9);
    EXPECT_NEAR(DrawnText::Box(texts[0]).center().y(), 100, 1e-9);
    EXPECT_NEAR(DrawnText::Box(texts[1]).right(), 296, 1e-9);
}
