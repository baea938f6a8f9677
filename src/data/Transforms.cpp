/*
 * Maps a transform's name to a kind once, then applies that kind to values. Okay tells whether a
 * value can be used under the transform and Single computes it, so callers ask Okay first. The
 * free functions do the same from a name.
 */
#include "data/Transforms.h"

#include "data/QtText.h"

#include <cassert>
#include <cmath>

namespace Numerics {

// An empty name means no transform, like "None". Unknown is the result for any name not matched
// here, and Known rests on it.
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

// The name must satisfy Known; the assert checks this only in builds without NDEBUG.
Transform::Transform(const QString& name) : kind_(KindOf(name))
{
    assert(kind_ != Kind::Unknown && "unknown transform name");
}

// Each item must be a name that KindOf recognises; "Log" and "Sqrt" are accepted there as further
// spellings but not offered here.
QStringList TransformMenuItems()
{
    return {QStringLiteral("None"),       QStringLiteral("Ln"),     QStringLiteral("Log10"),
            QStringLiteral("Exp"),        QStringLiteral("Exp10"),  QStringLiteral("Reciprocal"),
            QStringLiteral("Square Root"), QStringLiteral("Square"), QStringLiteral("Cube Root"),
            QStringLiteral("Cube")};
}

double Transform::Single(double x) const
{
    switch (kind_) {
    case Kind::Identity: return x;
    // A quotient of natural logarithms, so rounding may leave a power of ten slightly off its
    // whole exponent.
    case Kind::Log10: return std::log(x) / std::log(10.0);
    case Kind::Ln: return std::log(x);
    case Kind::Exp: return std::exp(x);
    case Kind::Exp10: return std::pow(10.0, x);
    case Kind::Reciprocal: return 1.0 / x;
    case Kind::SquareRoot: return std::sqrt(x);
    case Kind::Square: return x * x;
    case Kind::CubeRoot: {
        // The power function of a negative base with a fractional exponent has no real
        // value; the cube root of -x is minus that of x.
        const double root = std::pow(std::fabs(x), 1.0 / 3.0);
        // For -8 the root of 8 is taken, 2, and returned as -2.
        return x < 0.0 ? -root : root;
    }
    case Kind::Cube: return std::pow(x, 3.0);
    case Kind::Unknown: return 0.0;
    }
    return 0.0;
}

bool Transform::Okay(double x) const
{
    switch (kind_) {
    case Kind::Identity: return true;
    case Kind::Log10:
    case Kind::Ln: return x > 0.0;
    case Kind::Reciprocal: return x != 0.0;
    case Kind::SquareRoot: return !(x < 0.0);
    // Reached by the exponentials, the powers and the cube root. Exp10 of 308 is finite, but 309
    // exceeds the largest double and becomes infinite, so it is refused.
    default:
        // A value whose transform overflows is no usable value: its row is left out like
        // the logarithm of a negative number.
        return std::isfinite(Single(x));
    }
}

// Each call matches the name again; for many values, one Transform object avoids that.
bool TransformOkay(const QString& transform, double x) { return Transform(transform).Okay(x); }
double TransformSingle(const QString& transform, double x) { return Transform(transform).Single(x); }

// "Ln" on "Dose" gives "Ln(Dose)"; "None" leaves the name bare.
QString TransformLabel(const QString& name, const QString& transform)
{
    if (Text::Equals(transform, u"None")) return name;
    return transform + u'(' + name + u')';
}

} // namespace Numerics
