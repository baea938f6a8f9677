// Face glyphs read back from the plot's recorded shapes: the point shift, the three faces
// whose numbers can be worked by hand (every value 0.5, 0 and 1 at size 50), the mouths
// without length, the feature map's entries that name no value, and a face with no room.
#include "plots/PlotTestHelpers.h"

#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plots/star/FaceGlyph.h"

#include <cmath>
#include <numbers>

namespace {

using PlotTest::ShapesOf;

constexpr double Tolerance = 1e-12;
constexpr int X = 150, Y = 120; // the face's centre
const Colour Ink{200, 30, 60};  // the observation's colour

// The default map for twenty plotted variables: feature j follows value j.
std::vector<int> IdentityMap()
{
    std::vector<int> map(21, 0);
    for (int j = 1; j <= 20; ++j) map[static_cast<std::size_t>(j)] = j;
    return map;
}

// Twenty values, all v, after element 0.
std::vector<double> Uniform(double v)
{
    std::vector<double> values(21, v);
    values[0] = 0;
    return values;
}

// A face drawn alone on a fresh 300 x 300 plot, in the observation's colour.
class Face {
public:
    Face(int size, const std::vector<double>& values, const std::vector<int>& map = IdentityMap())
    {
        canvas_.resize(300, 300);
        plot_ = std::make_unique<PlotClass>(&canvas_);
        plot_->SetColour(Ink);
        Multivariate::DrawFace(*plot_, X, Y, size, values, map);
        Ovals = ShapesOf<OvalShape>(*plot_);
        Fills = ShapesOf<FigureShape>(*plot_);
        Lines = ShapesOf<LineShape>(*plot_);
    }
    const PlotClass& Plot() const { return *plot_; }

    // The lines of each part, for a face whose crown lies `crown` whole pixels above the
    // centre: the outline's 4 crown + 4 points close into as many segments; the nose has 3,
    // each eye 16 and the eyebrows 2; the mouth has the rest.
    struct Parts {
        std::vector<LineShape> Outline, Nose, Mouth, RightEye, LeftEye, Eyebrows;
    };
    Parts Split(int crown) const
    {
        Parts parts;
        auto take = [this, at = std::size_t{0}](std::vector<LineShape>& part, std::size_t n) mutable {
            part.assign(Lines.begin() + static_cast<long>(at), Lines.begin() + static_cast<long>(at + n));
            at += n;
        };
        const std::size_t outline = 4 * static_cast<std::size_t>(crown) + 4;
        EXPECT_GE(Lines.size(), outline + 3 + 34);
        take(parts.Outline, outline);
        take(parts.Nose, 3);
        take(parts.Mouth, Lines.size() - outline - 3 - 34);
        take(parts.RightEye, 16);
        take(parts.LeftEye, 16);
        take(parts.Eyebrows, 2);
        return parts;
    }

    std::vector<OvalShape> Ovals;   // right ear, left ear, left pupil, right pupil
    std::vector<FigureShape> Fills; // the face's white fill
    std::vector<LineShape> Lines;

private:
    Canvas canvas_;
    std::unique_ptr<PlotClass> plot_;
};

// Every recorded number of a picture, in drawing order, to compare two pictures whole.
std::vector<double> Numbers(const VectorPicture& picture)
{
    std::vector<double> numbers;
    for (const Shape& shape : picture.Shapes) {
        if (const auto* l = std::get_if<LineShape>(&shape)) numbers.insert(numbers.end(), {l->X, l->Y, l->X2, l->Y2});
        if (const auto* o = std::get_if<OvalShape>(&shape)) numbers.insert(numbers.end(), {o->X, o->Y, o->Width, o->Height});
        if (const auto* f = std::get_if<FigureShape>(&shape))
            for (const auto& s : f->Segments) numbers.insert(numbers.end(), {s.X1, s.Y1, s.X2, s.Y2});
    }
    return numbers;
}

// An ear's centre as placed: DrawOval shifts the shape 0.85 right of and below it.
void ExpectEar(const OvalShape& ear, double x, double y, double radius)
{
    EXPECT_NEAR(ear.X - 0.85, x, Tolerance);
    EXPECT_NEAR(ear.Y - 0.85, y, Tolerance);
    EXPECT_NEAR(ear.Width, 2 * radius, Tolerance);
    EXPECT_NEAR(ear.Height, 2 * radius, Tolerance);
}

} // namespace

TEST(StarFaceShiftPoly, MovesFaceLocalPointsOntoPixelsAndLeavesElementZero)
{
    std::vector<double> points{0, 10, 20, 30, 40};
    Multivariate::ShiftPoly(5, 100, points);
    EXPECT_EQ(points, (std::vector<double>{0, 15, 80, 35, 60}));

    std::vector<double> alone{7};
    Multivariate::ShiftPoly(5, 100, alone);
    EXPECT_EQ(alone, std::vector<double>{7});

    std::vector<double> empty;
    Multivariate::ShiftPoly(5, 100, empty);
    EXPECT_TRUE(empty.empty());
}

// Every value 0.5 at size 50: A = 29, B = 35, the ear points on the centre line, upper and
// lower face mirror images, a straight mouth from x - 15 to x + 15, eyes slanted by
// -0.04 pi with the pupils at their centres.
TEST(StarFaceGlyph, MiddleValuesGiveTheSymmetricFace)
{
    const Face face(50, Uniform(0.5));
    ASSERT_EQ(face.Ovals.size(), 4u);
    ASSERT_EQ(face.Fills.size(), 1u);
    // Ear radius 0.1 B (0.55 + 1) = 5.425, just beyond the ear points at A = 29.
    ExpectEar(face.Ovals[0], X + 29 + 5.425, Y, 5.425);
    ExpectEar(face.Ovals[1], X - 29 - 5.425, Y, 5.425);
    EXPECT_EQ(face.Ovals[0].FillColour, Ink);

    // The outline: heights 35 .. 0 (upper), 0 .. -35 (lower) on the right, then back up on
    // the left; the crown (X, Y - 35) first, the ear point (X + 29, Y) where the halves meet.
    const FigureShape& fill = face.Fills[0];
    EXPECT_EQ(fill.FillColour, Colours::White);
    ASSERT_EQ(fill.Segments.size(), 143u);
    std::vector<std::pair<double, double>> outline;
    for (const auto& s : fill.Segments) outline.emplace_back(s.X1, s.Y1);
    outline.emplace_back(fill.Segments.back().X2, fill.Segments.back().Y2);
    EXPECT_NEAR(outline.front().first, X, Tolerance);
    EXPECT_NEAR(outline.front().second, Y - 35, Tolerance);
    EXPECT_NEAR(outline.back().first, X, Tolerance);
    EXPECT_NEAR(outline[35].first, X + 29, 1e-12);
    EXPECT_NEAR(outline[35].second, Y, Tolerance);
    for (int h = 0; h <= 35; ++h) {
        SCOPED_TRACE(h);
        const auto& upper = outline[static_cast<std::size_t>(35 - h)];  // right, height h
        const auto& lower = outline[static_cast<std::size_t>(36 + h)];  // right, height -h
        const auto& left = outline[static_cast<std::size_t>(143 - (35 - h))]; // left, height h
        EXPECT_NEAR(upper.first - X, lower.first - X, 1e-12);
        EXPECT_NEAR(left.first - X, -(upper.first - X), 1e-12);
        EXPECT_NEAR(upper.second, Y - h, Tolerance);
        EXPECT_NEAR(lower.second, Y + h, Tolerance);
    }

    const Face::Parts parts = face.Split(35);
    for (const LineShape& line : parts.Outline) EXPECT_EQ(line.BorderColour, Ink);
    // Nose: apex at height B f6 = 9.625, foot at -9.625 with half width B f20 = 5.25.
    EXPECT_NEAR(parts.Nose[0].X, X, Tolerance);
    EXPECT_NEAR(parts.Nose[0].Y, Y - 9.625, Tolerance);
    EXPECT_NEAR(parts.Nose[1].X, X + 5.25, Tolerance);
    EXPECT_NEAR(parts.Nose[1].Y, Y + 9.625, Tolerance);
    EXPECT_EQ(parts.Nose[0].BorderColour, Ink);
    // Mouth: one straight line at height -35 (0.275 + 0.725 x 0.3) = -17.2375.
    ASSERT_EQ(parts.Mouth.size(), 1u);
    EXPECT_NEAR(parts.Mouth[0].X, X - 15, Tolerance);
    EXPECT_NEAR(parts.Mouth[0].X2, X + 15, Tolerance);
    EXPECT_NEAR(parts.Mouth[0].Y, Y + 17.2375, Tolerance);
    EXPECT_NEAR(parts.Mouth[0].Y2, Y + 17.2375, Tolerance);

    // The right eye's major axis runs from vertex 1 to vertex 9 at the slant -0.04 pi (y up);
    // the left eye mirrors the right one, and each pupil sits at its eye's centre.
    const LineShape& first = parts.RightEye[0];
    const LineShape& ninth = parts.RightEye[8];
    EXPECT_NEAR(std::atan2(-(ninth.Y - first.Y), ninth.X - first.X), -0.04 * std::numbers::pi, 1e-12);
    for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_NEAR(parts.LeftEye[k].X - X, -(parts.RightEye[k].X - X), 1e-12);
        EXPECT_NEAR(parts.LeftEye[k].Y, parts.RightEye[k].Y, Tolerance);
    }
    const OvalShape& leftPupil = face.Ovals[2];
    const OvalShape& rightPupil = face.Ovals[3];
    EXPECT_NEAR(rightPupil.X - 1, (parts.RightEye[0].X + parts.RightEye[8].X) / 2, 1e-12);
    EXPECT_NEAR(rightPupil.Y - 1, (parts.RightEye[0].Y + parts.RightEye[8].Y) / 2, 1e-12);
    EXPECT_NEAR(leftPupil.X - 1, (parts.LeftEye[0].X + parts.LeftEye[8].X) / 2, 1e-12);
    // Eye height B (f6 + (1 - f6) f10) = 35 (0.275 + 0.725 x 0.15) = 13.43125.
    EXPECT_NEAR(leftPupil.Y - 1, Y - 13.43125, 1e-12);
    EXPECT_NEAR(rightPupil.Y - 1, Y - 13.43125, 1e-12);
    // Pupil radius B f13 f14 / 10 = 35 x 0.6 x 0.6 / 10.
    EXPECT_NEAR(leftPupil.Width, 2 * 1.26, Tolerance);
    // The eyebrows mirror each other.
    EXPECT_NEAR(parts.Eyebrows[1].X - X, -(parts.Eyebrows[0].X - X), 1e-12);
    EXPECT_NEAR(parts.Eyebrows[1].Y, parts.Eyebrows[0].Y, Tolerance);
}

// Every value 0 (each feature at its low value): B = 30, the ear points below the centre
// line, and a frowning arc of radius 7.5 with Q = 2.
TEST(StarFaceGlyph, LowValuesGiveAFrown)
{
    const Face face(50, Uniform(0));
    const Face::Parts parts = face.Split(30);
    EXPECT_NEAR(face.Fills[0].Segments[0].Y1, Y - 30, Tolerance);
    EXPECT_GT(face.Ovals[0].Y - 0.85, Y); // y down: below the centre line
    EXPECT_GT(face.Ovals[1].Y - 0.85, Y);
    ASSERT_EQ(parts.Mouth.size(), 4u); // t = -2 .. 2 in pixel steps
    const double drop = 7.5 - std::sqrt(7.5 * 7.5 - 4);
    EXPECT_NEAR(parts.Mouth[0].X, X - 2, Tolerance);
    EXPECT_NEAR(parts.Mouth[3].X2, X + 2, Tolerance);
    const double middle = parts.Mouth[2].Y; // t = 0; y down, so the ends lie lower
    EXPECT_NEAR(parts.Mouth[0].Y - middle, drop, 1e-12);
    EXPECT_NEAR(parts.Mouth[3].Y2 - middle, drop, 1e-12);
}

// Every value 1 (each feature at its high value): B = 40, a smiling half circle of radius
// 10 with its ends 10 pixels above its middle, and the eyebrows above the crown.
TEST(StarFaceGlyph, HighValuesGiveASmileAndBrowsAboveTheCrown)
{
    const Face face(50, Uniform(1));
    const Face::Parts parts = face.Split(40);
    EXPECT_NEAR(face.Fills[0].Segments[0].Y1, Y - 40, Tolerance);
    ASSERT_EQ(parts.Mouth.size(), 20u);
    const double middle = parts.Mouth[10].Y;
    EXPECT_NEAR(parts.Mouth[10].X, X, Tolerance);
    EXPECT_NEAR(parts.Mouth[0].X, X - 10, Tolerance);
    EXPECT_NEAR(parts.Mouth[0].Y, middle - 10, 1e-12);
    EXPECT_NEAR(parts.Mouth[19].Y2, middle - 10, 1e-12);
    // Their middles sit 2 (1 + 0.3) a f13 above the eyes, past the crown; slanted by 0.24 pi
    // they reach a little below it at their inner ends.
    for (const LineShape& brow : parts.Eyebrows) EXPECT_LT((brow.Y + brow.Y2) / 2, Y - 40);
}

// Size 1: a straight mouth whose half length rounds down to 0 is a line of no length; an
// arc mouth with Q = 0 draws nothing.
TEST(StarFaceGlyph, MouthsWithoutLength)
{
    const Face straight(1, Uniform(0.5));
    const Face::Parts line = straight.Split(1);
    ASSERT_EQ(line.Mouth.size(), 1u);
    EXPECT_EQ(line.Mouth[0].X, X);
    EXPECT_EQ(line.Mouth[0].X2, X);

    const Face arc(1, Uniform(0));
    EXPECT_TRUE(arc.Split(1).Mouth.empty());
}

// A map entry of 0, or one naming no value (beyond the values, negative, or missing from a
// short map), gives the feature its low value: the face of every value 0.
TEST(StarFaceGlyph, MapEntriesThatNameNoValueGiveTheLowValue)
{
    const Face low(50, Uniform(0));
    std::vector<double> three{0, 1, 1, 1};
    for (const std::vector<int>& map : {std::vector<int>(21, 0), std::vector<int>{0, 4, -1, 99, 2147483647, -2147483647},
                                        std::vector<int>{}}) {
        const Face face(50, three, map);
        EXPECT_EQ(Numbers(face.Plot().Vectors), Numbers(low.Plot().Vectors));
    }
    // A map naming the three values draws the face of every value 1 where it points.
    std::vector<int> map(21, 0);
    for (int j = 1; j <= 20; ++j) map[static_cast<std::size_t>(j)] = (j - 1) % 3 + 1;
    EXPECT_EQ(Numbers(Face(50, three, map).Plot().Vectors), Numbers(Face(50, Uniform(1)).Plot().Vectors));
}

// A cell under two pixels across gives size 0: the face has no room and adds no shape.
TEST(StarFaceGlyph, NoRoomDrawsNothing)
{
    for (int size : {0, -1}) {
        const Face face(size, Uniform(0.5));
        EXPECT_EQ(face.Plot().Vectors.Count(), 1) << size; // the background alone
    }
}
