/*
 * Turns a numeric column into the parallel arrays the circular drawings read. Gather wraps each
 * value onto one turn, converts it to an angle and appends it with its row, colouring value and
 * count. Element 0 of each array is a filler, so values are numbered from 1.
 */
#include "plots/circular/CircularSample.h"

#include "model/CellNumbers.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"

#include <cmath>

using Arrays::At;

namespace Circular {

double ModulusOf(QStringView text)
{
    const double M = CellNumbers::TypedNumber(text).value_or(0.0);
    return std::isfinite(M) ? M : 0.0;
}

double WrappedOf(double x, double M)
{
    // With M = 360, 370 gives 10, while -30 leaves a remainder of -30 and becomes 330. Testing the
    // sign of r / M rather than of r also serves a negative modulus: 30 with M = -360 gives -330,
    // which is 11/12 of a turn.
    const double r = std::fmod(x, M); // exact, with the sign of x
    return r / M < 0 ? r + M : r;     // the fraction of a turn is never negative
}

std::optional<double> AngleOf(double w, double M)
{
    const double theta = (w * TwoPi) / M;
    if (!std::isfinite(theta)) return std::nullopt;
    return theta;
}

namespace {

// The level code of row j of categorical variable g, 0 when it lies outside 1..levels.
int LevelCode(const DataModel& data, int g, int levels, int j)
{
    if (g < 1 || g > UBound(data.Code())) return 0;
    const int code = data.Code()[At(g)][At(j)];
    return code >= 1 && code <= levels ? code : 0;
}

// The shade fraction of row j under numeric colouring by variable v; -1 without a value.
double Shade(const DataModel& data, int v, int j)
{
    // The index tests come first because the later lookup would otherwise read outside Present.
    const bool present = v >= 1 && v <= UBound(data.ContinuousVariable()) && data.Present()[At(v)][At(j)];
    return present ? data.ColourLevelOf(j) : -1.0;
}

} // namespace

Sample Gather(const DataModel& data, int v, double M)
{
    Sample sample;
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    sample.Mode = colouring.Mode;
    sample.ColourIndex = colouring.Index;
    // With an index outside the groups Levels stays 0, so LevelCode gives every value code 0.
    if (colouring.Mode == Colouring::Mode::Categorical && colouring.Index >= 1 && colouring.Index <= UBound(data.Groups()))
        sample.Levels = data.Groups()[At(colouring.Index)];
    sample.Modulus = M;
    // A zero modulus has no remainder to take; the sample goes back empty but with its colouring
    // set.
    if (M == 0) return sample;

    const Extraction::Column column = Extraction::Numerical(data, v, QString());
    for (int i = 1; i <= UBound(column.Values); ++i) {
        const double wrapped = WrappedOf(column.Values[At(i)], M);
        const std::optional<double> theta = AngleOf(wrapped, M);
        // The value is dropped before the first Append, so index i means the same value in all
        // arrays.
        if (!theta) continue;
        const int j = column.Rows[At(i)];
        Append(sample.Theta, *theta);
        Append(sample.Wrapped, wrapped);
        Append(sample.Rows, j);
        Append(sample.Codes, sample.Mode == Colouring::Mode::Categorical
                                 ? LevelCode(data, sample.ColourIndex, sample.Levels, j)
                                 : 0);
        Append(sample.Shades, sample.Mode == Colouring::Mode::Numeric ? Shade(data, sample.ColourIndex, j) : -1.0);
        // Counts are appended for every value or for none, which is why a size above 1 is enough
        // to tell that they are in force.
        if (data.Counted()) Append(sample.Counts, data.CountOf(j));
    }
    return sample;
}

double Sample::Observations() const
{
    if (Counts.size() <= 1) return Count();
    double total = 0;
    for (int i = 1; i <= Count(); ++i) total += Counts[At(i)];
    return total;
}

} // namespace Circular
