/*
 * Fills a vector of 2^k values from index 1 with white, pink or brown noise, the method choosing
 * which of three generators runs. White and pink noise take their numbers through one Draw object,
 * which hides whether they are uniform or die throws; brown noise draws its own.
 */
#include "demos/NoiseSequence.h"

#include "numerics/Descriptive.h"
#include "numerics/RandomVariates.h"
#include "platform/Platform.h"

namespace NoiseSequence {

namespace {

class Draw {
public:
    explicit Draw(bool dice) : dice_(dice) {}
    double operator()() const { return dice_ ? static_cast<double>(Numerics::DiceSum(1)) : Platform::Rnd(); }

private:
    bool dice_;
};

// Uniform takes one draw per value and Sum adds k of them, so k = 3 with dice gives whole numbers
// from 3 to 18.
void White(std::vector<double>& x, Method method, int k, const Draw& u)
{
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (method == Method::Uniform) {
            x[i] = u();
        } else {
            x[i] = 0.0;
            for (int term = 0; term < k; ++term) x[i] += u();
        }
    }
}

void Pink(std::vector<double>& x, Method method, int k, const Draw& u)
{
    std::vector<double> rows(static_cast<std::size_t>(k) + 1, 0.0);
    for (int j = 1; j <= k; ++j) rows[static_cast<std::size_t>(j)] = u();
    x[1] = Numerics::Sum(rows);
    const int n = static_cast<int>(x.size()) - 1;
    for (int i = 2; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (method == Method::Voss) {
            // Rows 1 to the lowest set bit of the counter are drawn anew.
            const int c = i - 1;
            // The exclusive or sets the lowest set bit and all bits below it: c = 4 gives binary
            // 111 and renews rows 1 to 3, c = 6 gives 011 and renews rows 1 and 2.
            const int changed = c ^ (c - 1);
            for (int j = 1; j <= k; ++j)
                if (changed & (1 << (j - 1))) rows[static_cast<std::size_t>(j)] = u();
            x[at] = Numerics::Sum(rows);
        } else {
            // One row changes per step; the total is carried.
            auto& row = rows[static_cast<std::size_t>(LeadingZeros(i - 1))];
            // The old row value must leave the total before the row is drawn again.
            x[at] = x[at - 1] - row;
            row = u();
            x[at] += row;
        }
    }
    // The white term is added after the loop, since inside it the carried total would pile it up.
    if (method == Method::VossMcCartneyWhite)
        for (int i = 1; i <= n; ++i) x[static_cast<std::size_t>(i)] += u();
}

void Brown(std::vector<double>& x, Method method, int k)
{
    if (method == Method::Discrete) {
        x[1] = static_cast<double>(Numerics::DiceSum(k));
        for (std::size_t i = 2; i < x.size(); ++i) {
            // Throws of 1 to 6 step by -2, -1, 0, 0, 1 and 2, which average 0; element 0 just
            // aligns the throw with its index.
            static constexpr double steps[] = {0, -2, -1, 0, 0, 1, 2};
            const auto d = Numerics::DiceSum(1);
            x[i] = x[i - 1] + (d >= 1 && d <= 6 ? steps[d] : 0.0);
        }
    } else {
        x[1] = k;
        for (std::size_t i = 2; i < x.size(); ++i) x[i] = x[i - 1] + Numerics::RndNormal(0.0, 1.0);
    }
}

} // namespace

std::vector<double> Generate(Method method, int k, bool dice)
{
    std::vector<double> x((std::size_t{1} << k) + 1, 0.0);
    const Draw u(dice);
    switch (method) {
    case Method::Uniform:
    case Method::Sum:
        White(x, method, k, u);
        break;
    case Method::Voss:
    case Method::VossMcCartney:
    case Method::VossMcCartneyWhite:
        Pink(x, method, k, u);
        break;
    case Method::Discrete:
    case Method::Continuous:
        Brown(x, method, k);
        break;
    }
    return x;
}

int LeadingZeros(int a)
{
    int b = 1;
    // For 0 the mask runs out of bits and ends the loop, which gives 33 with a 32-bit unsigned.
    for (unsigned m = 1; m != 0 && (static_cast<unsigned>(a) & m) == 0; m <<= 1) ++b;
    return b;
}

bool WholeNumbers(Method method) { return method == Method::Discrete; }

} // namespace NoiseSequence
