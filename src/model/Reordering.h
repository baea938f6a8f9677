#pragma once
// Arrays by row put in a new row order, as a sort moves the rows: a gather into a new array,
// so a sort moves each element once whatever it holds (a code, not the text it stands for).
#include <cstddef>
#include <vector>

namespace Reordering {

// The array with element i + first holding element order[i] + first of values (first is 1
// for an array used from index 1, 0 otherwise): rows beyond order, and any order entry that
// falls outside the array, keep their element where it is.
template <class Array>
Array Gathered(const Array& values, const std::vector<int>& order, std::size_t first)
{
    Array moved(values);
    for (std::size_t i = 0; i < order.size() && i + first < values.size(); ++i) {
        if (order[i] < 0) continue;
        const std::size_t from = static_cast<std::size_t>(order[i]) + first;
        if (from < values.size()) moved[i + first] = values[from];
    }
    return moved;
}

// The inverse of a row order: new row i held the row order[i], so the row r goes back to
// inverse[r] (entries out of range are left where they are).
inline std::vector<int> Inverse(const std::vector<int>& order)
{
    std::vector<int> inverse(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) inverse[i] = static_cast<int>(i);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] >= 0 && static_cast<std::size_t>(order[i]) < order.size()) inverse[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    return inverse;
}

} // namespace Reordering
