#pragma once
// Column extraction: complete-case, slice-aware columns of a data window, one, two or three
// numeric variables at a time, optionally restricted to levels, split by a categorical
// variable or transformed (Transforms.h). Every extraction returns one element per
// qualifying row in row order, with the row's observation number beside it, and writes
// nothing into the model. A row qualifies when every named numeric variable is
// present on it and it is inside the slice, besides the member's own tests. A variable index
// out of range is a variable with no rows: nothing is extracted.
#include "model/DataModel.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <vector>

namespace Extraction {

// The rows all walks have looked at since the program started: what tests count to see that
// a summary by level reads the rows once, never once per level.
inline std::atomic<long long> WalkedRows{0};

// The walk every extraction makes: for each observation r (1 .. Observations) inside the
// slice on which every listed numeric variable is present and accept(r) holds, in row
// order, calls visit(r). No row is visited when a listed numeric variable does not exist
// or variablesOkay is false. The walk writes nothing into the model.
template <class Accept, class Visit>
void Walk(const DataModel& data, std::initializer_list<int> numerics, bool variablesOkay, Accept accept, Visit visit)
{
    auto exists = [&](int v) {
        return v >= 1 && v < static_cast<int>(data.Present().size()) && v < static_cast<int>(data.Continuous().size());
    };
    for (int v : numerics)
        if (!exists(v)) return;
    if (!variablesOkay) return;
    const int rows = std::min(data.Observations(), static_cast<int>(data.Sliced().size()) - 1);
    WalkedRows.fetch_add(std::max(rows, 0), std::memory_order_relaxed);
    for (int r = 1; r <= rows; ++r) {
        if (!data.Sliced()[static_cast<std::size_t>(r)]) continue;
        bool present = true;
        for (int v : numerics) present = present && data.Present()[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)];
        if (present && accept(r)) visit(r);
    }
}

// Values of one numeric variable with the observation each came from, both used from
// index 1.
struct Column {
    std::vector<double> Values{0.0};
    std::vector<int> Rows{0};
};

// Values of two numeric variables on the same rows, with those rows, all from index 1.
struct Pairs {
    std::vector<double> X{0.0};
    std::vector<double> Y{0.0};
    std::vector<int> Rows{0};
};

// Pairs with the level code of each, from index 1.
struct CodedPairs {
    std::vector<double> X{0.0};
    std::vector<double> Y{0.0};
    std::vector<int> Codes{0};
    std::vector<int> Rows{0};
};

// Values of three numeric variables on the same rows, with those rows, all from index 1.
struct Triples {
    std::vector<double> X{0.0};
    std::vector<double> Y{0.0};
    std::vector<double> Z{0.0};
    std::vector<int> Rows{0};
};

// Values of one numeric variable with the level code and the row of each, from index 1,
// and the number of values of each level (Counts(1 .. levels)).
struct CodedColumn {
    std::vector<double> Values{0.0};
    std::vector<int> Codes{0};
    std::vector<int> Rows{0};
    std::vector<double> Counts{0.0};
};

// Numerical: the transformed values of numeric variable v on the rows inside the slice
// where it is present and the transform accepts it.
Column Numerical(const DataModel& data, int v, const QString& transform);
// NumericalCut: those of the rows of level k of categorical variable g.
Column NumericalCut(const DataModel& data, int v, int g, int k, const QString& transform);
// NumericalCutCut: the untransformed values of v on the rows of level k1 of g and level k2
// of h.
Column NumericalCutCut(const DataModel& data, int v, int g, int k1, int h, int k2);
// NumericalBi: the transformed values of a and b on the rows where both are present
// and accepted (g = 0: every row; g > 0: rows of level k of g; g < 0: no row).
Pairs NumericalBi(const DataModel& data, int a, int b, int g, int k, const QString& ta, const QString& tb);
// NumericalBiGroup: the untransformed values of a and b on the rows where both are
// present and g is not empty, with g's level codes.
CodedPairs NumericalBiGroup(const DataModel& data, int a, int b, int g);
// NumericalTri: the transformed values of a, b and c on the rows inside the slice where
// all three are present and accepted.
Triples NumericalTri(const DataModel& data, int a, int b, int c, const QString& ta, const QString& tb,
                     const QString& tc);
// NumericalGroup: the transformed values of v on the rows where g is not empty, with
// g's level codes.
CodedColumn NumericalGroup(const DataModel& data, int v, int g, const QString& transform);
// NumericalByLevel: those values split by level, one array per level of g (from 1, each
// from index 1 in row order): the samples of a comparison of levels, in one pass over the
// rows however many levels g has.
std::vector<std::vector<double>> NumericalByLevel(const DataModel& data, int v, int g, const QString& transform);
// NumericalCutGroup: the values of v on the rows of level k of g, with h's level codes (0
// on a row without h, counted in Counts(0)).
CodedColumn NumericalCutGroup(const DataModel& data, int v, int g, int k, int h);
// NumericalCutTwoGroups: the untransformed values of v on the rows of level k1 or k2 of g
// that the transform accepts, with code 1 for a row of level k1, else 2; no counts.
CodedColumn NumericalCutTwoGroups(const DataModel& data, int v, int g, int k1, int k2, const QString& transform);

// The same, filling `into` afresh in the storage it already has: the form for a loop of
// extractions, which then allocates once.
void NumericalCut(const DataModel& data, int v, int g, int k, const QString& transform, Column& into);
void NumericalBi(const DataModel& data, int a, int b, int g, int k, const QString& ta, const QString& tb, Pairs& into);
void NumericalGroup(const DataModel& data, int v, int g, const QString& transform, CodedColumn& into);
void NumericalCutGroup(const DataModel& data, int v, int g, int k, int h, CodedColumn& into);
void NumericalCutTwoGroups(const DataModel& data, int v, int g, int k1, int k2, const QString& transform,
                           CodedColumn& into);

} // namespace Extraction

namespace Numerics {

using Doubles = std::vector<double>;
using Ints = std::vector<int>;

// Filters parallel arrays (no data window): the pairs whose code is k.
void NumericalCutBi(const Doubles& xs, const Doubles& ys, const Ints& codes, int k, Doubles& outX, Doubles& outY);

// The text of the cell in the given row (1 .. Observations) under the first column whose
// heading equals the given heading; the empty text when none does.
QString Observation(const DataModel& data, int row, const QString& heading);
// The distinct non-empty texts of the column with that heading, in order of first
// appearance over every row, slice or not.
void GetGroups(const DataModel& data, const QString& heading, std::vector<QString>& labels);

} // namespace Numerics
