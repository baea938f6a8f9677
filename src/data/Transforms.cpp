#include "data/Transforms.h"

#include "data/QtText.h"

#include <cmath>

namespace Numerics {

namespace {
bool Is(const QString& transform, const char16_t* name) { return Text::Equals(transform, name); }

bool DomainOkay(const QString& t, double x)
{
    if (Is(t, u"Log10") || Is(t, u"Log") || Is(t, u"Ln")) return x > 0.0;
    if (Is(t, u"Reciprocal")) return x != 0.0;
    if (Is(t, u"Sqrt") || Is(t, u"Square Root")) return !(x < 0.0);
    return true;
}
} // namespace

double TransformSingle(const QString& t, double x)
{
    if (t.isEmpty() || Is(t, u"None")) return x;
    if (Is(t, u"Log10")) return std::log(x) / std::log(10.0);
    if (Is(t, u"Log") || Is(t, u"Ln")) return std::log(x);
    if (Is(t, u"Exp")) return std::exp(x);
    if (Is(t, u"Exp10")) return std::pow(10.0, x);
    if (Is(t, u"Reciprocal")) return 1.0 / x;
    if (Is(t, u"Sqrt") || Is(t, u"Square Root")) return std::sqrt(x);
    if (Is(t, u"Cube Root")) {
        // The power function of a negative base with a fractional exponent has no real
        // value; the cube root of -x is minus that of x.
        const double root = std::pow(std::fabs(x), 1.0 / 3.0);
        return x < 0.0 ? -root : root;
    }
    if (Is(t, u"Square")) return x * x;
    if (Is(t, u"Cube")) return std::pow(x, 3.0);
    return 0.0;
}

bool TransformOkay(const QString& t, double x)
{
    // A value whose transform overflows (or is not finite) is no usable value: its row is
    // left out like the logarithm of a negative number.
    return DomainOkay(t, x) && std::isfinite(TransformSingle(t, x));
}

QString TransformLabel(const QString& name, const QString& transform)
{
    if (Is(transform, u"None")) return name;
    return transform + u'(' + name + u')';
}

} // namespace Numerics
