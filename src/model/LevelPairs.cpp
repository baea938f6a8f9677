#include "model/LevelPairs.h"

#include "model/Transforms.h"
#include "numerics/Arrays.h"

using Arrays::At;

namespace Extraction {

std::vector<Pairs> NumericalBiByLevel(const DataModel& data, int a, int b, int g, const QString& nameA, const QString& nameB)
{
    const Numerics::Transform ta(nameA);
    const Numerics::Transform tb(nameB);
    const bool okay = g >= 1 && g <= UBound(data.Code) && g <= UBound(data.Categorical) && g <= UBound(data.Groups);
    const int levels = okay ? data.Groups[At(g)] : 0;
    std::vector<Pairs> byLevel(At(std::max(levels, 0)) + 1);
    auto value = [&](int v, int r) { return data.Continuous[At(v)][At(r)]; };
    auto code = [&](int r) { return data.Code[At(g)][At(r)]; };
    Walk(
        data, {a, b}, okay,
        [&](int r) {
            const int k = code(r);
            return k >= 1 && k <= levels && ta.Okay(value(a, r)) && tb.Okay(value(b, r));
        },
        [&](int r) {
            Pairs& level = byLevel[At(code(r))];
            level.X.push_back(ta.Single(value(a, r)));
            level.Y.push_back(tb.Single(value(b, r)));
            level.Rows.push_back(r);
        });
    return byLevel;
}

} // namespace Extraction
