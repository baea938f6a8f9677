#pragma once
// Named transforms of a numeric variable: "None", "Ln" ("Log"), "Log10", "Exp", "Exp10",
// "Reciprocal", "Square Root" ("Sqrt"), "Square", "Cube Root", "Cube". Names compare by
// the system's text equality; the empty name is no transform. Any other name is a
// programming error: a debug build stops on it; a release build transforms to 0.
#include <QString>
#include <QStringList>

namespace Numerics {

// The ten names every transform popup offers, in its order.
QStringList TransformMenuItems();

// True when x can be transformed: a positive x for the logarithms, a non-zero x for the
// reciprocal, a non-negative x for the square root, and a finite result for every name.
bool TransformOkay(const QString& transform, double x);
// The transformed value; 0 for a name that is no transform. "Cube Root" of a negative
// value is its real cube root, and of an exact cube its exact root.
double TransformSingle(const QString& transform, double x);
// "Log10(Height)"; the bare name for "None".
QString TransformLabel(const QString& name, const QString& transform);

// A transform name resolved once, for loops over many values.
class Transform {
public:
    explicit Transform(const QString& name);
    // True for the popup names, the synonyms "Log" and "Sqrt" and the empty name.
    static bool Known(const QString& name);
    // The identity is decided here, inline: extractions call these once per value, and most
    // take the values as they are.
    bool Okay(double x) const { return kind_ == Kind::Identity || OkayTransformed(x); }
    double Single(double x) const { return kind_ == Kind::Identity ? x : Transformed(x); }

private:
    enum class Kind { Identity, Log10, Ln, Exp, Exp10, Reciprocal, SquareRoot, Square, CubeRoot, Cube, Unknown };
    static Kind KindOf(const QString& name);
    bool OkayTransformed(double x) const;
    double Transformed(double x) const;
    Kind kind_;
};

} // namespace Numerics
