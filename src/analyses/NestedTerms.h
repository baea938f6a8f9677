#pragma once
// The test both regression windows make before comparing a fit with the one before it: the
// earlier model's terms are a proper subset of the current ones (the data being the same is
// each window's own check).
#include <algorithm>
#include <vector>

template <class Term>
bool ProperSubset(const std::vector<Term>& earlier, const std::vector<Term>& current)
{
    return earlier.size() < current.size() && std::ranges::all_of(earlier, [&](const Term& term) {
               return std::ranges::find(current, term) != current.end();
           });
}
