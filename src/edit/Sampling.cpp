#include "edit/Sampling.h"

#include "platform/Platform.h"

#include <algorithm>
#include <numeric>

namespace Sampling {

namespace {

// floor(count * u) for a uniform u in [0, 1), kept below count even where the product
// rounds up to it.
int Draw(int count)
{
    const int r = static_cast<int>(count * Platform::Rnd());
    return std::clamp(r, 0, count - 1);
}

} // namespace

std::vector<int> Rows(int n, int s, bool replacement)
{
    std::vector<int> drawn;
    if (n < 1 || s < 1) return drawn;
    drawn.reserve(static_cast<std::size_t>(s));
    if (replacement) {
        for (int k = 0; k < s; ++k) drawn.push_back(Draw(n));
        return drawn;
    }
    std::vector<int> rows(static_cast<std::size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    for (int k = 0; k < std::min(s, n); ++k) {
        const int j = k + Draw(n - k);
        std::swap(rows[static_cast<std::size_t>(k)], rows[static_cast<std::size_t>(j)]);
        drawn.push_back(rows[static_cast<std::size_t>(k)]);
    }
    return drawn;
}

} // namespace Sampling
