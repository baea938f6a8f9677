/*
 * Sorts the levels by key into slots and inverts that order, with an unused element 0 in each
 * vector so that both count from 1.
 */
#include "plots/effects/SlotOrder.h"

#include "numerics/Sorting.h"

#include <cmath>
#include <cstddef>

namespace Effects {

std::vector<int> OrderByKey(const std::vector<double>& keys)
{
    std::vector<double> defined{0.0};
    std::vector<int> levelOf{0};
    std::vector<int> undefined;
    for (std::size_t l = 1; l < keys.size(); ++l) {
        if (std::isfinite(keys[l])) {
            defined.push_back(keys[l]);
            levelOf.push_back(static_cast<int>(l));
        } else {
            undefined.push_back(static_cast<int>(l));
        }
    }
    std::vector<int> perm;
    Numerics::Permutation(defined, perm);
    std::vector<int> order{0};
    // Keys {0, 5, NaN, 2} give levelOf {0, 1, 3} and perm {0, 2, 1}, so the order becomes {0, 3,
    // 1, 2}.
    for (std::size_t i = 1; i < perm.size(); ++i) order.push_back(levelOf[static_cast<std::size_t>(perm[i])]);
    order.insert(order.end(), undefined.begin(), undefined.end());
    return order;
}

std::vector<int> SlotsOf(const std::vector<int>& order)
{
    // The order must hold each level once, none above its last index.
    std::vector<int> slot(order.size(), 0);
    for (std::size_t i = 1; i < order.size(); ++i) slot[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    return slot;
}

} // namespace Effects
