#include "data/Transforms.h"

#include "data/QtText.h"

#include <cmath>

namespace Numerics {

Transform::Transform(const QString& t)
{
    auto is = [&](const char16_t* name) { return Text::Equals(t, name); };
    if (t.isEmpty() || is(u"None")) kind_ = Kind::Identity;
    else if (is(u"Log10")) kind_ = Kind::Log10;
    else if (is(u"Log") || is(u"Ln")) kind_ = Kind::Ln;
    else if (is(u"Exp")) kind_ = Kind::Exp;
    else if (is(u"Exp10")) kind_ = Kind::Exp10;
    else if (is(u"Reciprocal")) kind_ = Kind::Reciprocal;
    else if (is(u"Sqrt") || is(u"Square Root")) kind_ = Kind::SquareRoot;
    else if (is(u"Square")) kind_ = Kind::Square;
    else if (is(u"Cube Root")) kind_ = Kind::CubeRoot;
    else if (is(u"Cube")) kind_ = Kind::Cube;
    else kind_ = Kind::Unknown;
}

double Transform::Single(double x) const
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
    case Kind::CubeRoot: {
        // The power function of a negative base with a fractional exponent has no real
        // value; the cube root of -x is minus that of x.
        const double root = std::pow(std::fabs(x), 1.0 / 3.0);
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
    default:
        // A value whose transform overflows is no usable value: its row is left out like
        // the logarithm of a negative number.
        return std::isfinite(Single(x));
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
