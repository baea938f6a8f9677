#include "numerics/QRFactor.h"

#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "platform/LargePages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Numerics {

namespace {

using Arrays::At;

// The Euclidean norm of v(from..), scaled so that neither overflows nor underflows.
double NormFrom(const std::vector<double>& v, int from)
{
    double scale = 0.0;
    for (std::size_t i = At(from); i < v.size(); ++i) scale = std::max(scale, std::abs(v[i]));
    if (scale == 0.0 || !std::isfinite(scale)) return scale;
    double sum = 0.0;
    for (std::size_t i = At(from); i < v.size(); ++i) {
        const double r = v[i] / scale;
        sum += r * r;
    }
    return scale * std::sqrt(sum);
}

} // namespace

QRFactor::QRFactor(const Matrix& design, const std::vector<double>* weights, double aliasTolerance)
    : design_(design), aliasTolerance_(aliasTolerance), terms_(design.Rows < 0 ? 0 : design.Rows),
      observations_(design.Columns < 0 ? 0 : design.Columns)
{
    Refactor(weights);
}

void QRFactor::Refactor(const std::vector<double>* weights)
{
    const int n = observations_;
    if (weights) {
        if (static_cast<int>(weights->size()) - 1 < n) throw std::out_of_range("QRFactor: fewer weights than observations");
        rootWeight_.resize(At(n));
        for (int i = 0; i < n; ++i) rootWeight_[At(i)] = std::sqrt((*weights)[At(i + 1)]);
    } else {
        rootWeight_.clear();
    }
    columns_.resize(At(terms_));
    originalNorm_.resize(At(terms_));
    order_.resize(At(terms_));
    for (int t = 1; t <= terms_; ++t) {
        std::vector<double>& column = columns_[At(t - 1)];
        // A fit of a million cases spent more on faulting in its columns one small page at a
        // time than on the reflections themselves.
        if (column.capacity() < At(n)) LargePages::Reserve(column, At(n));
        column.resize(At(n));
        for (int i = 0; i < n; ++i)
            column[At(i)] = design_.Cell(t, i + 1) * (rootWeight_.empty() ? 1.0 : rootWeight_[At(i)]);
        const double norm = NormFrom(column, 0);
        originalNorm_[At(t - 1)] = norm == 0.0 ? 1.0 : norm;
        order_[At(t - 1)] = t;
    }
    diagonal_.clear();
    beta_.clear();

    // Columns l.. of kept terms lie in front of `kept`; aliased ones are rotated behind it and
    // take no further reflections (nothing reads them). Each step's reflection reaches the
    // columns behind its pivot one step late, in the pass that takes the next step's dot
    // products, so every column streams through memory once per step instead of twice: the
    // products and updates are those of one reflection after another, element for element.
    pending_.assign(At(terms_), 0.0);
    int kept = terms_;
    const int steps = std::min(terms_, n);
    int l = 0;
    for (; l < steps && l < kept; ++l) {
        double norm = 0.0;
        while (l < kept) {
            if (l > 0) Update(l - 1, pending_[At(l)], columns_[At(l)].data(), l - 1, n);
            norm = NormFrom(columns_[At(l)], l);
            if (norm >= aliasTolerance_ * originalNorm_[At(l)]) break;
            std::rotate(columns_.begin() + l, columns_.begin() + l + 1, columns_.end());
            std::rotate(order_.begin() + l, order_.begin() + l + 1, order_.end());
            std::rotate(originalNorm_.begin() + l, originalNorm_.begin() + l + 1, originalNorm_.end());
            std::rotate(pending_.begin() + l, pending_.begin() + l + 1, pending_.end());
            --kept;
        }
        if (l >= kept) break;
        // The reflection's v takes the column's place from the diagonal down.
        std::vector<double>& x = columns_[At(l)];
        const double alpha = x[At(l)] > 0 ? -norm : norm;
        x[At(l)] -= alpha;
        double vv = 0.0;
        for (std::size_t i = At(l); i < x.size(); ++i) vv += x[i] * x[i];
        beta_.push_back(vv > 0.0 ? 2.0 / vv : 0.0);
        diagonal_.push_back(alpha);
        UpdateAndProject(l, kept);
    }
    rank_ = l;
}

void QRFactor::Update(int step, double f, double* c, int from, int to) const
{
    const double* v = columns_[At(step)].data();
    for (int i = from; i < to; ++i) c[At(i)] -= f * v[At(i)];
}

void QRFactor::UpdateAndProject(int l, int kept)
{
    // Chunks of observations small enough that v and each column's slice stay in cache
    // between the update and the dot product.
    constexpr int kChunk = 2048;
    const int n = observations_;
    const double* v = columns_[At(l)].data();
    dots_.assign(At(terms_), 0.0);
    const int start = l > 0 ? l - 1 : l;
    for (int a = start; a < n; a += std::min(kChunk, n - a)) {
        const int b = a + std::min(kChunk, n - a);
        for (int j = l + 1; j < kept; ++j) {
            double* c = columns_[At(j)].data();
            if (l > 0) Update(l - 1, pending_[At(j)], c, a, b);
            double dot = dots_[At(j)];
            for (int i = std::max(a, l); i < b; ++i) dot += v[At(i)] * c[At(i)];
            dots_[At(j)] = dot;
        }
    }
    for (int j = l + 1; j < kept; ++j) pending_[At(j)] = beta_[At(l)] * dots_[At(j)];
    rank_ = l;
}

bool QRFactor::Aliased(int term) const
{
    for (int l = 0; l < rank_; ++l)
        if (order_[At(l)] == term) return false;
    return true;
}

void QRFactor::Reflect(int l, std::vector<double>& c) const
{
    const std::vector<double>& v = columns_[At(l)];
    double dot = 0.0;
    for (std::size_t i = At(l); i < v.size(); ++i) dot += v[i] * c[i];
    const double f = beta_[At(l)] * dot;
    for (std::size_t i = At(l); i < v.size(); ++i) c[i] -= f * v[i];
}

std::vector<double> QRFactor::Solve(const std::vector<double>& y, double& rss) const
{
    const int n = observations_;
    if (static_cast<int>(y.size()) - 1 < n) throw std::out_of_range("QRFactor: fewer responses than observations");
    std::vector<double> effects(At(n));
    for (int i = 0; i < n; ++i) effects[At(i)] = y[At(i + 1)] * (rootWeight_.empty() ? 1.0 : rootWeight_[At(i)]);
    for (int l = 0; l < rank_; ++l) Reflect(l, effects);

    rss = 0.0;
    for (int i = rank_; i < n; ++i) rss += effects[At(i)] * effects[At(i)];

    std::vector<double> solution(At(rank_));
    for (int i = rank_ - 1; i >= 0; --i) {
        double s = effects[At(i)];
        for (int j = i + 1; j < rank_; ++j) s -= columns_[At(j)][At(i)] * solution[At(j)];
        solution[At(i)] = s / diagonal_[At(i)];
    }
    std::vector<double> coefficient(At(terms_ + 1), std::numeric_limits<double>::quiet_NaN());
    coefficient[0] = 0.0;
    for (int l = 0; l < rank_; ++l) coefficient[At(order_[At(l)])] = solution[At(l)];
    return coefficient;
}

Matrix QRFactor::InverseFactor() const
{
    // R^-1 column by column (upper triangular), its rows placed at their terms.
    std::vector<std::vector<double>> inverse(At(rank_), std::vector<double>(At(rank_), 0.0));
    for (int j = 0; j < rank_; ++j) {
        inverse[At(j)][At(j)] = 1.0 / diagonal_[At(j)];
        for (int i = j - 1; i >= 0; --i) {
            double s = 0.0;
            for (int k = i + 1; k <= j; ++k) s += columns_[At(k)][At(i)] * inverse[At(k)][At(j)];
            inverse[At(i)][At(j)] = -s / diagonal_[At(i)];
        }
    }
    Matrix factor(terms_, rank_);
    for (int a = 0; a < rank_; ++a)
        for (int k = a; k < rank_; ++k) factor.Cell(order_[At(a)], k + 1) = inverse[At(a)][At(k)];
    return factor;
}

Matrix QRFactor::UnscaledCovariance() const
{
    // R^-1 R^-T, summed over the triangle where both factors are non-zero.
    const Matrix factor = InverseFactor();
    Matrix covariance(terms_, terms_);
    for (int a = 0; a < rank_; ++a)
        for (int b = 0; b < rank_; ++b) {
            const int i = order_[At(a)], j = order_[At(b)];
            double s = 0.0;
            for (int k = std::max(a, b); k < rank_; ++k) s += factor.Cell(i, k + 1) * factor.Cell(j, k + 1);
            covariance.Cell(i, j) = s;
        }
    return covariance;
}

} // namespace Numerics
