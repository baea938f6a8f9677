#pragma once
// The working data of one circular redraw: the chosen variable's values wrapped onto one turn
// of the modulus, as angles in radians clockwise from the top, with the data row and the
// colouring value of each. The rose histogram and the density read only this, so they are
// computed without a data window.
#include "plots/common/Colouring.h"

#include <QStringView>

#include <optional>
#include <vector>

class DataModel;

namespace Circular {

// One full turn, the double nearest to 2 pi.
inline constexpr double TwoPi = 6.283185307179586;

// The modulus a field's text names: its leading number after any blanks, 0 when it has none
// or when the number is too large for a double (so "1e999" is no modulus, like "0" or "abc").
double ModulusOf(QStringView text);

// x reduced to one turn of the modulus M (not 0): x less the multiple of M below it (above it
// for a negative M), so its ratio to M is the fractional part of x / M, in [0, 1]. The
// remainder is taken exactly, so a value far beyond the modulus still lands inside the turn;
// rounding can give exactly M for a value just below a multiple of M.
double WrappedOf(double x, double M);

// The angle of a wrapped value w of modulus M, in [0, 2 pi]: (w 2 pi) / M. None when it is not
// finite (w not finite, or a modulus so large that 2 pi w overflows).
std::optional<double> AngleOf(double w, double M);

struct Sample {
    std::vector<double> Theta{0.0}; // the angles, from index 1
    std::vector<int> Rows{0};       // the data row of each angle
    double Modulus = 0;
    std::vector<double> Wrapped{0.0}; // each value reduced to one turn of the modulus
    Colouring::Mode Mode = Colouring::Mode::None;
    int ColourIndex = 0;            // the colouring variable's categorical or numeric index
    int Levels = 0;                 // categorical colouring: the colouring variable's levels
    // Categorical colouring: the level code (0 to Levels; 0 = no level) of each value.
    std::vector<int> Codes{0};
    // Numeric colouring: the shade fraction of each value's row, -1 for a row without a
    // colour value.
    std::vector<double> Shades{0.0};
    // While the data set's counts are in force, the count of each value's row (element 0
    // alone while each value counts once): the rose, the density and the directions weigh
    // each value by it, the points stand one per row.
    std::vector<double> Counts{0.0};

    int Count() const { return static_cast<int>(Theta.size()) - 1; }
    // Value i's count: 1 while each value counts once.
    double CountOf(int i) const { return Counts.size() > 1 ? Counts[static_cast<std::size_t>(i)] : 1.0; }
    // The observations the values stand for: the sum of their counts, or Count().
    double Observations() const;
};

// The values of numeric variable v (present, inside the slice, in row order) that have a
// finite angle under modulus M, with the data window's colouring. No value when M is 0.
Sample Gather(const DataModel& data, int v, double M);

} // namespace Circular
