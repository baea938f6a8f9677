// The symmetric eigen decomposition of the multivariate summaries at orders 50 to 400: the
// cross-product C'C of the Pearson residuals of a table of counts (as correspondence analysis
// decomposes it), values and vectors together. The time should grow with the cube of the order.
#include "numerics/Matrix.h"
#include "numerics/SymmetricEigen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// C'C for a (2n) x n table of Poisson counts whose rows lean on its columns.
Matrix ResidualCrossProduct(int n)
{
    std::mt19937_64 rng(11);
    const int rows = 2 * n;
    std::vector<std::vector<double>> counts(static_cast<std::size_t>(rows), std::vector<double>(static_cast<std::size_t>(n)));
    std::vector<double> rowTotal(static_cast<std::size_t>(rows)), columnTotal(static_cast<std::size_t>(n));
    double total = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < n; ++c) {
            std::poisson_distribution<int> count(20 * std::exp(1.5 * (r / double(rows) - 0.5) * (c / double(n) - 0.5)));
            const double k = count(rng) + 1;
            counts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = k;
            rowTotal[static_cast<std::size_t>(r)] += k;
            columnTotal[static_cast<std::size_t>(c)] += k;
            total += k;
        }
    Matrix product(n, n);
    for (int r = 0; r < rows; ++r)
        for (int p = 0; p < n; ++p)
            for (int q = 0; q < n; ++q) {
                const auto residual = [&](int c) {
                    const double e = rowTotal[static_cast<std::size_t>(r)] * columnTotal[static_cast<std::size_t>(c)] / total;
                    return (counts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] - e) / std::sqrt(e);
                };
                product.Cell(p + 1, q + 1) += residual(p) * residual(q);
            }
    return product;
}

void SymmetricEigenOfResiduals(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Matrix product = ResidualCrossProduct(n);
    for (auto _ : state) {
        const Numerics::SymmetricEigenSystem system = Numerics::SymmetricEigen(product);
        benchmark::DoNotOptimize(system.Values.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(SymmetricEigenOfResiduals)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNCubed);

} // namespace

BENCHMARK_MAIN();
