#pragma once
// From the ticked variables to the state every page of the multivariate plots window draws
// from (StarFields): the plotted variables with their names and ranges, the complete
// observations inside the slice, the order of the glyph rays by correlation and the
// default face features. Works on a plain data model, so it is tested without a window.
#include <vector>

class DataModel;
struct StarFields;

namespace Multivariate {

// Resolves the ticked columns (Order) among the data's continuous variables and rebuilds the
// plotted variables, their ranges and P from the observations inside the slice. A column no
// longer continuous, a variable that no observation reaches and one without spread are not
// plotted. Returns true when the run rebuilt the glyph order and the face map (at least
// one variable plotted); otherwise those keep what the last such run left.
bool GetRanges(const DataModel& data, StarFields& star);

// The glyph order of `count` positions from their absolute correlations (c[i][j], both
// from 1; a value that is not a number never wins): the most correlated pair first, then
// each time the unused position most correlated with either end, put at that end (the
// front when it is as correlated with both). When no unused position is correlated with
// either end, the lowest unused one goes to the back; so the result lists 1 .. count once,
// from index 1.
std::vector<int> GlyphOrder(const std::vector<std::vector<double>>& c, int count);

} // namespace Multivariate
