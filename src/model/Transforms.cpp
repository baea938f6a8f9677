#include "model/Transforms.h"

#include "model/QtText.h"

#include <cassert>
#include <cmath>

namespace Numerics {

namespace {

// The double nearest the real cube root of x, so that exact cubes give exact roots. The power
// to the double nearest 1/3 gives 9.999999999999998 for 1000, and the C library's cbrt can be
// ulps off (3.0000000000000004 for 27 and 49.79338592181746 for 123456.789, two above the
// nearest, on glibc 2.36): from cbrt the root steps to a neighbour while that one's cube
// lies nearer x, the cube carried past double precision by fused multiply-adds.
double CubeRoot(double x)
{
    const double r = std::cbrt(x);
    if (!std::isfinite(r) || r == 0.0) return r;
    const auto miss = [x](double c) {
        const double square = c * c;
        const double squareError = std::fma(c, c, -square);
        const double cube = square * c;
        const double cubeError = std::fma(square, c, -cube);
        return std::abs((cube - x) + cubeError + squareError * c);
    };
    // Each step nears the root; cbrt is within a few ulps, so a few steps reach it.
    double nearest = r;
    for (int step = 0; step < 8; ++step) {
        const double from = nearest;
        for (const double c : {std::nextafter(from, 0.0), std::nextafter(from, 2 * from)})
            if (miss(c) < miss(nearest)) nearest = c;
        if (nearest == from) break;
    }
    return nearest;
}

} // namespace

Transform::Kind Transform::KindOf(const QString& t)
{
    auto is = [&](const char16_t* name) { return Text::Equals(t, name); };
    if (t.isEmpty() || is(u"None")) return Kind::Identity;
    if (is(u"Log10")) return Kind::Log10;
    if (is(u"Log") || is(u"Ln")) return Kind::Ln;
    if (is(u"Exp")) return Kind::Exp;
    if (is(u"Exp10")) return Kind::Exp10;
    if (is(u"Reciprocal")) return Kind::Reciprocal;
    if (is(u"Sqrt") || is(u"Square Root")) return Kind::SquareRoot;
    if (is(u"Square")) return Kind::Square;
    if (is(u"Cube Root")) return Kind::CubeRoot;
    if (is(u"Cube")) return Kind::Cube;
    return Kind::Unknown;
}

bool Transform::Known(const QString& name) { return KindOf(name) != Kind::Unknown; }

Transform::Transform(const QString& name) : kind_(KindOf(name))
{
    assert(kind_ != Kind::Unknown && "unknown transform name");
}

QStringList TransformMenuItems()
{
    return {QStringLiteral("None"),       QStringLiteral("Ln"),     QStringLiteral("Log10"),
            QStringLiteral("Exp"),        QStringLiteral("Exp10"),  QStringLiteral("Reciprocal"),
            QStringLiteral("Square Root"), QStringLiteral("Square"), QStringLiteral("Cube Root"),
            QStringLiteral("Cube")};
}

double Transform::Transformed(double x) const
{
    switch (kind_) {
    case Kind::Identity: return x;
    case Kind::Log10: return std::log(x) / std::log(10.0);
    case Kind::Ln: return std::log(x);
    case Kind::Exp: return std::exp(x);
    case Kind::Exp10: return std::pow(10.0, x);
    case Kind::Reciprocal: return 1.0 / x;
    case Kind::SquareRoot: return std::sqrt(x);
    case Kind::Square: return x * x;
    case Kind::CubeRoot: return CubeRoot(x);
    case Kind::Cube: return std::pow(x, 3.0);
    case Kind::Unknown: return 0.0;
    }
    return 0.0;
}

bool Transform::OkayTransformed(double x) const
{
    switch (kind_) {
    case Kind::Identity: return true;
    case Kind::Log10:
    case Kind::Ln: return x > 0.0;
    case Kind::Reciprocal: return x != 0.0;
    case Kind::SquareRoot: return !(x < 0.0);
    default:
        // A value whose transform overflows is no usable value: its row is left out like
        // the logarithm of a negative number.
        return std::isfinite(Transformed(x));
    }
}

bool TransformOkay(const QString& transform, double x) { return Transform(transform).Okay(x); }
double TransformSingle(const QString& transform, double x) { return Transform(transform).Single(x); }

QString TransformLabel(const QString& name, const QString& transform)
{
    if (Text::Equals(transform, u"None")) return name;
    return transform + u'(' + name + u')';
}

} // namespace Numerics
