// A face is built in face-local coordinates (origin at the glyph centre, x right, y up):
// the frame (width, ear points, height) first, then the outline of two half ellipses that
// meet at the ear points, and the nose, mouth, eyes, pupils and eyebrows measured from it.
#include "plots/star/FaceGlyph.h"

#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/WholePixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Arrays::At;

namespace Multivariate {

namespace {

constexpr double Pi = std::numbers::pi;

double RootOrZero(double q) { return q > 0 ? std::sqrt(q) : 0.0; }

// The feature values of one face; f(j) is feature j (1 .. 20).
struct Features {
    std::array<double, FaceFeatures + 1> Value;
    double operator()(int j) const { return Value[At(j)]; }
};

// Feature j is its low value plus the share values(chernoffMap(j)) of its span.
Features FeatureValues(const std::vector<double>& values, const std::vector<int>& chernoffMap)
{
    Features f{};
    for (int j = 1; j <= FaceFeatures; ++j) {
        const FaceFeature& feature = FaceFeatureTable[At(j - 1)];
        const int position = j <= UBound(chernoffMap) ? chernoffMap[At(j)] : 0;
        // Position 0, or one that names no value, stands for no variable: the low value.
        const double share = position >= 1 && position <= UBound(values) ? values[At(position)] : 0.0;
        f.Value[At(j)] = feature.Low + (feature.High - feature.Low) * share;
    }
    return f;
}

// The face's outline: two ellipses on the vertical axis, the upper one through the crown
// (0, B) and the right ear point P, the lower one through the chin (0, -B) and P.
struct Outline {
    double A = 0, Theta = 0, B = 0; // ear point distance and angle, half height
    double Px = 0, Py = 0;          // the right ear point
    double UpperCentre = 0, UpperAxis = 0, UpperRatio = 0;
    double LowerCentre = 0, LowerAxis = 0, LowerRatio = 0;

    Outline(const Features& f, int size)
    {
        A = (f(1) + 1) * 0.5 * (size * 0.8);
        Theta = (2 * f(2) - 1) * Pi * 0.25;
        B = (f(3) + 1) * 0.5 * (size * 0.8);
        Px = A * std::cos(Theta);
        Py = A * std::sin(Theta);
        UpperRatio = f(4);
        LowerRatio = f(5);
        UpperCentre = ((B + Py) - Px * Px / (UpperRatio * UpperRatio * (B - Py))) * 0.5;
        UpperAxis = B - UpperCentre;
        LowerCentre = ((Py - B) - Px * Px / (LowerRatio * LowerRatio * (-B - Py))) * 0.5;
        LowerAxis = B + LowerCentre;
    }
    // The half widths at height h, 0 beyond the ellipse.
    double UpperWidth(double h) const
    {
        return UpperRatio * RootOrZero(UpperAxis * UpperAxis - (h - UpperCentre) * (h - UpperCentre));
    }
    double LowerWidth(double h) const
    {
        return LowerRatio * RootOrZero(LowerAxis * LowerAxis - (h - LowerCentre) * (h - LowerCentre));
    }
};

// Turns face-local positions into pixels of the face centred at (X, Y).
struct Pixels {
    double X, Y;
    double Column(double u) const { return X + u; }
    double Row(double v) const { return Y - v; }
    void Line(PlotClass& plot, double u1, double v1, double u2, double v2) const
    {
        plot.DrawLine(Column(u1), Row(v1), Column(u2), Row(v2));
    }
    void Polygon(PlotClass& plot, std::vector<double>& points) const
    {
        ShiftPoly(X, Y, points);
        plot.DrawPolygon(points);
    }
};

void Append(std::vector<double>& points, double u, double v)
{
    points.push_back(u);
    points.push_back(v);
}

void DrawEars(PlotClass& plot, const Pixels& at, const Outline& face, const Features& f)
{
    const double radius = (f(19) + 1) * face.B * 0.1;
    const double reach = face.A + radius;
    const double u = reach * std::cos(face.Theta);
    const double v = reach * std::sin(face.Theta);
    plot.DrawOval(at.Column(u), at.Row(v), radius, radius);
    plot.DrawOval(at.Column(-u), at.Row(v), radius, radius);
}

// The outline, one point per whole-number height, clockwise from the crown; the white fill
// covers the inner half of the ears. Crown and joint are the heights of the crown and of
// the ear points to the nearest pixel.
void DrawOutline(PlotClass& plot, const Pixels& at, const Outline& face, int crown, int joint,
                 std::vector<double>& points)
{
    points.assign(1, 0.0);
    for (int h = crown; h >= joint; --h) Append(points, face.UpperWidth(h), h);
    for (int h = joint; h >= -crown; --h) Append(points, face.LowerWidth(h), h);
    for (int h = -crown; h <= joint; ++h) Append(points, -face.LowerWidth(h), h);
    for (int h = joint; h <= crown; ++h) Append(points, -face.UpperWidth(h), h);
    ShiftPoly(at.X, at.Y, points);
    const Colour own = plot.CurrentColour;
    plot.SetColour(Colours::White);
    plot.FillPolygon(points);
    plot.SetColour(own);
    plot.DrawPolygon(points);
}

void DrawNose(PlotClass& plot, const Pixels& at, const Outline& face, const Features& f, std::vector<double>& points)
{
    const double height = face.B * f(6);
    const double half = face.B * f(20);
    points.assign(1, 0.0);
    Append(points, 0, height);
    Append(points, half, -height);
    Append(points, -half, -height);
    at.Polygon(plot, points);
}

// A straight line when the curvature is next to nothing, else an arc of pixel-wide steps
// bent up (smiling) for a positive curvature.
void DrawMouth(PlotClass& plot, const Pixels& at, const Outline& face, const Features& f)
{
    const double height = -face.B * (f(6) + (1 - f(6)) * f(7));
    const double room = face.LowerRatio * std::sqrt(face.LowerAxis * face.LowerAxis -
                                                    (height - face.LowerCentre) * (height - face.LowerCentre));
    const double curvature = f(8);
    int half = 0;
    if (std::fabs(curvature) < 0.0001) {
        if (!WholePixels::Truncated(f(9) * room, half)) return;
        at.Line(plot, -half, height, half, height);
        return;
    }
    const double radius = face.B / std::fabs(curvature);
    if (!WholePixels::Truncated(std::floor(f(9) * std::min(room, radius)), half)) return;
    const double bend = curvature > 0 ? 1.0 : -1.0;
    auto arc = [&](double t) { return height + bend * (radius - std::sqrt(radius * radius - t * t)); };
    for (int t = 1 - half; t <= half; ++t) at.Line(plot, t - 1, arc(t - 1), t, arc(t));
}

// One eye: centre, slant, semi-axes and the horizontal half chord through the centre.
struct Eye {
    double X = 0, Y = 0, Slant = 0, Major = 0, Ratio = 0, HalfChord = 0;

    Eye(const Outline& face, const Features& f)
    {
        Y = face.B * (f(6) + (1 - f(6)) * f(10));
        const double width = face.UpperRatio * std::sqrt(std::fabs(face.UpperAxis * face.UpperAxis -
                                                                    (Y - face.UpperCentre) * (Y - face.UpperCentre)));
        X = width * (2 * f(11) + 1) * 0.25;
        Slant = (2 * f(12) - 1) * Pi * 0.2;
        Ratio = f(13);
        Major = f(14) * std::min(X, width - X);
        const double c = std::cos(Slant);
        const double s = std::sin(Slant);
        HalfChord = Major / std::sqrt(c * c + s * s / (Ratio * Ratio));
    }
};

// Sixteen vertices in steps of a quarter of the major semi-axis, clockwise from its left
// end; the left eye is the mirror image of the right one.
void DrawEyes(PlotClass& plot, const Pixels& at, const Eye& eye, std::vector<double>& points)
{
    const double a = eye.Major;
    const double c = std::cos(eye.Slant);
    const double s = std::sin(eye.Slant);
    std::array<double, 17> x{}, y{};
    for (int k = 1; k <= 16; ++k) {
        const bool upper = k <= 9;
        const double u = a * (upper ? k - 5 : 13 - k) / 4;
        const double w = (upper ? 1 : -1) * eye.Ratio * std::sqrt(a * a - u * u);
        x[At(k)] = eye.X + u * c - w * s;
        y[At(k)] = eye.Y + u * s + w * c;
    }
    for (double side : {1.0, -1.0}) {
        points.assign(1, 0.0);
        for (int k = 1; k <= 16; ++k) Append(points, side * x[At(k)], y[At(k)]);
        at.Polygon(plot, points);
    }
}

void DrawPupils(PlotClass& plot, const Pixels& at, const Outline& face, const Eye& eye, const Features& f)
{
    const double radius = face.B * f(13) * f(14) / 10;
    const double offset = (2 * f(15) - 1) * eye.HalfChord;
    const double v = eye.Y + offset * std::tan(eye.Slant);
    plot.FillOval(at.Column(-eye.X + offset), at.Row(v), radius, radius);
    plot.FillOval(at.Column(eye.X - offset), at.Row(v), radius, radius);
}

void DrawEyebrows(PlotClass& plot, const Pixels& at, const Eye& eye, const Features& f)
{
    const double height = eye.Y + 2 * (f(16) + 0.3) * eye.Major * eye.Ratio;
    const double angle = eye.Slant + (2 * f(17) - 1) * Pi * 0.2;
    const double half = eye.HalfChord * (2 * f(18) + 1) * 0.25;
    const double du = half * std::cos(angle);
    const double dv = half * std::sin(angle);
    at.Line(plot, eye.X + du, height + dv, eye.X - du, height - dv);
    at.Line(plot, -(eye.X + du), height + dv, -(eye.X - du), height - dv);
}

} // namespace

void ShiftPoly(double dx, double dy, std::vector<double>& points)
{
    for (int i = 1; i <= UBound(points); ++i) {
        double& p = points[At(i)];
        p = (i % 2 == 1) ? p + dx : dy - p;
    }
}

void DrawFace(PlotClass& plot, int x, int y, int size, const std::vector<double>& values,
              const std::vector<int>& chernoffMap)
{
    if (size <= 0) return; // no room: the outline's ellipses would divide 0 by 0
    const Features f = FeatureValues(values, chernoffMap);
    const Outline face(f, size);
    int crown = 0, joint = 0;
    if (!WholePixels::Nearest(face.B, crown) || !WholePixels::Nearest(face.Py, joint)) return;
    const Pixels at{static_cast<double>(x), static_cast<double>(y)};
    std::vector<double> points;
    DrawEars(plot, at, face, f);
    DrawOutline(plot, at, face, crown, joint, points);
    DrawNose(plot, at, face, f, points);
    DrawMouth(plot, at, face, f);
    const Eye eye(face, f);
    DrawEyes(plot, at, eye, points);
    DrawPupils(plot, at, face, eye, f);
    DrawEyebrows(plot, at, eye, f);
}

} // namespace Multivariate
