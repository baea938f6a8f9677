/*
 * Gathers the values of numeric variables into one list per level of a categorical variable,
 * reading the rows once. Both public functions hand SplitByLevel a test and an append step; Walk
 * drives these, and the row's level code picks the list. Element 0 stays empty so that lists are
 * indexed by level number, and the per-row arrays within a list grow together, so one position in
 * them refers to one row.
 */
#include "model/LevelPairs.h"

#include "model/Transforms.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

using Arrays::At;

namespace Extraction {

namespace {

// The level count of g, or -1 when g indexes no variable, which keeps that case apart from a
// variable with no levels (0).
int LevelsOf(const DataModel& data, int g)
{
    const bool okay = g >= 1 && g <= UBound(data.Code()) && g <= UBound(data.Categorical()) && g <= UBound(data.Groups());
    return okay ? std::max(data.Groups()[At(g)], 0) : -1;
}

// One walk over the rows that hands each accepted row of levels 1 .. most of g to the element
// of its level: element k then holds what a walk restricted to level k would have gathered,
// in row order.
template <class Result, class Accept, class Visit>
std::vector<Result> SplitByLevel(const DataModel& data, std::initializer_list<int> numerics, int g, bool okay,
                                 const Result& empty, Accept accept, Visit visit, int most = std::numeric_limits<int>::max())
{
    const int levels = std::min(LevelsOf(data, g), most);
    std::vector<Result> byLevel(At(std::max(levels, 0)) + 1, empty);
    // Must come before the walk: code would index the arrays with a g they do not hold.
    if (levels < 0) return byLevel;
    auto code = [&](int r) { return data.Code()[At(g)][At(r)]; };
    Walk(
        data, numerics, okay,
        [&](int r) {
            const int k = code(r);
            return k >= 1 && k <= levels && accept(r);
        },
        [&](int r) { visit(byLevel[At(code(r))], r); });
    return byLevel;
}

} // namespace

std::vector<Pairs> NumericalBiByLevel(const DataModel& data, int a, int b, int g, const QString& nameA, const QString& nameB,
                                      int most)
{
    const Numerics::Transform ta(nameA);
    const Numerics::Transform tb(nameB);
    auto value = [&](int v, int r) { return data.Continuous()[At(v)][At(r)]; };
    return SplitByLevel(
        data, {a, b}, g, true, Pairs{}, [&](int r) { return ta.Okay(value(a, r)) && tb.Okay(value(b, r)); },
        [&](Pairs& level, int r) {
            level.X.push_back(ta.Single(value(a, r)));
            level.Y.push_back(tb.Single(value(b, r)));
            level.Rows.push_back(r);
        },
        most);
}

std::vector<CodedColumn> NumericalCutGroupByLevel(const DataModel& data, int v, int g, int h)
{
    const int levelsH = LevelsOf(data, h);
    CodedColumn empty;
    empty.Counts.assign(At(std::max(levelsH, 0)) + 1, 0.0);
    return SplitByLevel(
        data, {v}, g, levelsH >= 0, empty, [](int) { return true; },
        [&](CodedColumn& level, int r) {
            const int code = data.Code()[At(h)][At(r)];
            level.Values.push_back(data.Continuous()[At(v)][At(r)]);
            level.Codes.push_back(code);
            level.Rows.push_back(r);
            // A code past the levels of h is still stored with its value but not counted; with 2
            // levels, codes 1, 2, 2, 0 give Counts 1, 1, 2.
            if (code >= 0 && code <= levelsH) level.Counts[At(code)] += 1.0;
        });
}

} // namespace Extraction
