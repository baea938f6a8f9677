/*
 * Pulls the numbers of chosen variables out of a data model into arrays, optionally cut to a level
 * of a group or tagged with level codes. An extraction hands Walk the variables, a flag for usable
 * group indexes, a test on the observation and an action that appends its values and its row. The
 * arrays grow in step, so one index finds a value, its code and its row. Forms that fill a
 * caller's result restart it first; those that return one wrap them or walk on their own.
 */
#include "model/Extraction.h"

#include "model/SheetModel.h"
#include "model/TextIndex.h"
#include "model/Transforms.h"

#include "numerics/Arrays.h"
#include "platform/LargePages.h"

#include <initializer_list>

namespace Numerics {

namespace {

using Arrays::At;

// Element 0 is a placeholder; the values count from 1.
void Reset(Doubles& a) { a.assign(1, 0.0); }

bool CategoricalOkay(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Code()) && g <= UBound(data.Categorical());
}

double Value(const DataModel& data, int v, int r) { return data.Continuous()[At(v)][At(r)]; }
int CodeOf(const DataModel& data, int g, int r) { return data.Code()[At(g)][At(r)]; }
bool HasText(const DataModel& data, int g, int r) { return data.Categorical()[At(g)].CodeAt(At(r)) != 0; }

} // namespace

// Keeps the pairs whose code is k. The shortest of the three arrays sets the range, so no index
// runs past an end: bounds 5, 5 and 4 read elements 1 to 4.
void NumericalCutBi(const Doubles& xs, const Doubles& ys, const Ints& codes, int k, Doubles& outX, Doubles& outY)
{
    Reset(outX);
    Reset(outY);
    const int n = std::min(UBound(xs), std::min(UBound(ys), UBound(codes)));
    for (int i = 1; i <= n; ++i) {
        if (codes[At(i)] != k) continue;
        outX.push_back(xs[At(i)]);
        outY.push_back(ys[At(i)]);
    }
}

// Reads the cell under the first column with this heading. Observations count from 1 and sheet
// rows from 0, hence row - 1; an unknown heading gives an empty text. The data must have a sheet.
QString Observation(const DataModel& data, int row, const QString& heading)
{
    const SheetModel& sheet = *data.Sheet();
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        if (Text::Equals(sheet.Heading(c), heading)) return sheet.Cell(row - 1, c);
    return QString();
}

// Lists the distinct texts of a column in order of first appearance, after an empty element 0.
// Cells b, a, empty, b give labels[1] = b and labels[2] = a. An unknown heading leaves just
// element 0.
void GetGroups(const DataModel& data, const QString& heading, std::vector<QString>& labels)
{
    labels.assign(1, QString());
    const SheetModel& sheet = *data.Sheet();
    int column = -1;
    for (int c = 0; c < sheet.ColumnCount() && column < 0; ++c)
        if (Text::Equals(sheet.Heading(c), heading)) column = c;
    if (column < 0) return;
    TextIndex seen;
    for (int r = 0; r < data.Observations(); ++r) {
        const QString& t = sheet.Cell(r, column);
        if (!t.isEmpty() && seen.Insert(t).second) labels.push_back(t);
    }
}

} // namespace Numerics

namespace Extraction {

Column Numerical(const DataModel& data, int v, const QString& name)
{
    const Numerics::Transform t(name);
    Column column;
    // Room for every observation at once: grown a value at a time, a million values are
    // copied and faulted in several times over.
    LargePages::Reserve(column.Values, Arrays::At(data.Observations()) + 1);
    LargePages::Reserve(column.Rows, Arrays::At(data.Observations()) + 1);
    auto value = [&](int r) { return data.Continuous()[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)]; };
    Walk(
        data, {v}, true, [&](int r) { return t.Okay(value(r)); },
        [&](int r) {
            column.Values.push_back(t.Single(value(r)));
            column.Rows.push_back(r);
        });
    // A few values of many observations (a narrow slice) keep no more room than they take.
    if (2 * column.Values.size() < column.Values.capacity()) {
        // Rows got one element per value, so the test on Values serves both. With room for 1000001
        // elements, 400001 in use is shrunk and 600001 is not.
        column.Values.shrink_to_fit();
        column.Rows.shrink_to_fit();
    }
    return column;
}

namespace {

// Empties a result for a new extraction, keeping its storage.
void Restart(Column& into)
{
    // Element 0 of each array is a placeholder, so the first appended value and its row both land
    // at index 1.
    into.Values.assign(1, 0.0);
    into.Rows.assign(1, 0);
}
void Restart(Pairs& into)
{
    into.X.assign(1, 0.0);
    into.Y.assign(1, 0.0);
    into.Rows.assign(1, 0);
}
void Restart(CodedColumn& into, int levels)
{
    into.Values.assign(1, 0.0);
    into.Codes.assign(1, 0);
    into.Rows.assign(1, 0);
    into.Counts.assign(Arrays::At(levels) + 1, 0.0);
}

} // namespace

// The code test comes before the transform's, so the transform is asked only about observations in
// level k of g.
void NumericalCut(const DataModel& data, int v, int g, int k, const QString& name, Column& into)
{
    using namespace Numerics;
    const Transform t(name);
    Restart(into);
    Walk(
        data, {v}, CategoricalOkay(data, g),
        [&](int r) { return CodeOf(data, g, r) == k && t.Okay(Value(data, v, r)); },
        [&](int r) {
            into.Values.push_back(t.Single(Value(data, v, r)));
            into.Rows.push_back(r);
        });
}

// Takes pairs of a and b where each value is accepted by its own transform. With g = 0 there is no
// cut: k is ignored and the short circuit keeps CodeOf from being called for group 0.
void NumericalBi(const DataModel& data, int a, int b, int g, int k, const QString& nameA, const QString& nameB,
                 Pairs& into)
{
    using namespace Numerics;
    const Transform ta(nameA);
    const Transform tb(nameB);
    Restart(into);
    Walk(
        data, {a, b}, g == 0 || CategoricalOkay(data, g),
        [&](int r) {
            return (g == 0 || CodeOf(data, g, r) == k) && ta.Okay(Value(data, a, r)) &&
                   tb.Okay(Value(data, b, r));
        },
        [&](int r) {
            into.X.push_back(ta.Single(Value(data, a, r)));
            into.Y.push_back(tb.Single(Value(data, b, r)));
            into.Rows.push_back(r);
        });
}

// Takes v's values over all levels of g, each tagged with its code, and tallies them per level.
// Observations without a text in g are left out.
void NumericalGroup(const DataModel& data, int v, int g, const QString& name, CodedColumn& into)
{
    using namespace Numerics;
    const Transform t(name);
    const bool okay = CategoricalOkay(data, g) && g <= UBound(data.Groups());
    const int levels = okay ? data.Groups()[At(g)] : 0;
    Restart(into, levels);
    Walk(
        data, {v}, okay,
        [&](int r) { return HasText(data, g, r) && t.Okay(Value(data, v, r)); },
        [&](int r) {
            const int code = CodeOf(data, g, r);
            into.Values.push_back(t.Single(Value(data, v, r)));
            into.Codes.push_back(code);
            into.Rows.push_back(r);
            // The range test keeps the write inside Counts; a value with a code beyond it is still
            // listed, but not counted.
            if (code >= 1 && code <= levels) into.Counts[At(code)] += 1.0;
        });
}

// Cuts on one group and tags by another: g must have level k, while the code stored and counted is
// that of h. Values are taken untransformed.
void NumericalCutGroup(const DataModel& data, int v, int g, int k, int h, CodedColumn& into)
{
    using namespace Numerics;
    const bool okay = CategoricalOkay(data, g) && CategoricalOkay(data, h) && h <= UBound(data.Groups());
    const int levels = okay ? data.Groups()[At(h)] : 0;
    Restart(into, levels);
    Walk(
        data, {v}, okay, [&](int r) { return CodeOf(data, g, r) == k; },
        [&](int r) {
            const int code = CodeOf(data, h, r);
            into.Values.push_back(Value(data, v, r));
            into.Codes.push_back(code);
            into.Rows.push_back(r);
            // Code 0 passes here, so observations with no level of h are tallied in element 0.
            if (code >= 0 && code <= levels) into.Counts[At(code)] += 1.0;
        });
}

void NumericalCutTwoGroups(const DataModel& data, int v, int g, int k1, int k2, const QString& name, CodedColumn& into)
{
    using namespace Numerics;
    const Transform t(name);
    Restart(into, 0);
    Walk(
        data, {v}, CategoricalOkay(data, g),
        [&](int r) {
            const int code = CodeOf(data, g, r);
            return (code == k1 || code == k2) && t.Okay(Value(data, v, r));
        },
        [&](int r) {
            into.Values.push_back(Value(data, v, r));
            // Levels are renumbered by argument, not by size: with k1 = 5 and k2 = 3, codes 3, 5,
            // 3 become 2, 1, 2. The test above lets no third code through.
            into.Codes.push_back(CodeOf(data, g, r) == k1 ? 1 : 2);
            into.Rows.push_back(r);
        });
}

Column NumericalCut(const DataModel& data, int v, int g, int k, const QString& transform)
{
    Column column;
    NumericalCut(data, v, g, k, transform, column);
    return column;
}

Pairs NumericalBi(const DataModel& data, int a, int b, int g, int k, const QString& ta, const QString& tb)
{
    Pairs pairs;
    NumericalBi(data, a, b, g, k, ta, tb, pairs);
    return pairs;
}

CodedPairs NumericalBiGroup(const DataModel& data, int a, int b, int g)
{
    using namespace Numerics;
    CodedPairs pairs;
    Walk(
        data, {a, b}, CategoricalOkay(data, g), [&](int r) { return HasText(data, g, r); },
        [&](int r) {
            pairs.X.push_back(Value(data, a, r));
            pairs.Y.push_back(Value(data, b, r));
            pairs.Codes.push_back(CodeOf(data, g, r));
            pairs.Rows.push_back(r);
        });
    return pairs;
}

Column NumericalCutCut(const DataModel& data, int v, int g, int k1, int h, int k2)
{
    using namespace Numerics;
    Column column;
    Walk(
        data, {v}, CategoricalOkay(data, g) && CategoricalOkay(data, h),
        [&](int r) { return CodeOf(data, g, r) == k1 && CodeOf(data, h, r) == k2; },
        [&](int r) {
            column.Values.push_back(Value(data, v, r));
            column.Rows.push_back(r);
        });
    return column;
}

// One observation yields one element in each of X, Y, Z and Rows, so a single value refused by its
// transform drops the whole triple.
Triples NumericalTri(const DataModel& data, int a, int b, int c, const QString& nameA, const QString& nameB,
                     const QString& nameC)
{
    using namespace Numerics;
    const Transform ta(nameA);
    const Transform tb(nameB);
    const Transform tc(nameC);
    Triples triples;
    Walk(
        data, {a, b, c}, true,
        [&](int r) {
            return ta.Okay(Value(data, a, r)) && tb.Okay(Value(data, b, r)) && tc.Okay(Value(data, c, r));
        },
        [&](int r) {
            triples.X.push_back(ta.Single(Value(data, a, r)));
            triples.Y.push_back(tb.Single(Value(data, b, r)));
            triples.Z.push_back(tc.Single(Value(data, c, r)));
            triples.Rows.push_back(r);
        });
    return triples;
}

CodedColumn NumericalGroup(const DataModel& data, int v, int g, const QString& transform)
{
    CodedColumn column;
    NumericalGroup(data, v, g, transform, column);
    return column;
}

// Splits the tagged values of one extraction into an array per level, each with a placeholder at
// index 0. Values 4, 7, 9 with codes 1, 2, 1 give byLevel[1] = {0, 4, 9} and byLevel[2] = {0, 7}.
std::vector<std::vector<double>> NumericalByLevel(const DataModel& data, int v, int g, const QString& transform)
{
    const CodedColumn column = NumericalGroup(data, v, g, transform);
    const int levels = UBound(column.Counts);
    std::vector<std::vector<double>> byLevel(Arrays::At(levels) + 1, std::vector<double>{0.0});
    // The tallies are doubles holding whole counts, so each array gets its room, plus one for the
    // placeholder, before filling.
    for (int k = 1; k <= levels; ++k) byLevel[Arrays::At(k)].reserve(Arrays::At(static_cast<int>(column.Counts[Arrays::At(k)])) + 1);
    for (int i = 1; i <= UBound(column.Values) && i <= UBound(column.Codes); ++i) {
        const int code = column.Codes[Arrays::At(i)];
        if (code >= 1 && code <= levels) byLevel[Arrays::At(code)].push_back(column.Values[Arrays::At(i)]);
    }
    return byLevel;
}

CodedColumn NumericalCutGroup(const DataModel& data, int v, int g, int k, int h)
{
    CodedColumn column;
    NumericalCutGroup(data, v, g, k, h, column);
    return column;
}

CodedColumn NumericalCutTwoGroups(const DataModel& data, int v, int g, int k1, int k2, const QString& transform)
{
    CodedColumn column;
    NumericalCutTwoGroups(data, v, g, k1, k2, transform, column);
    return column;
}

} // namespace Extraction
