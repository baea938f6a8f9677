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

// Observations taken at a time, few enough that the slices of the reflection vectors and
// of a group of columns stay in cache between the update and the dot products.
constexpr int kChunk = 1024;
// Columns whose dot products advance side by side.
constexpr int kGroup = 4;

// column(i) = x(i) w(i) (x(i) when w is null) for i < n; returns the largest magnitude of the
// column, a number (NaN passed over) or 0. The largest of four running maxima, each over every
// fourth element: the largest does not depend on the order it is sought in, and four chains
// do not wait on one another.
double CopyWeighted(const double* x, const double* w, double* column, int n)
{
    double m[4] = {0.0, 0.0, 0.0, 0.0};
    int i = 0;
    for (; i + 4 <= n; i += 4)
        for (int r = 0; r < 4; ++r) {
            const double c = w ? x[At(i + r)] * w[At(i + r)] : x[At(i + r)];
            column[At(i + r)] = c;
            m[r] = std::max(m[r], std::abs(c));
        }
    for (; i < n; ++i) {
        const double c = w ? x[At(i)] * w[At(i)] : x[At(i)];
        column[At(i)] = c;
        m[0] = std::max(m[0], std::abs(c));
    }
    return std::max(std::max(m[0], m[1]), std::max(m[2], m[3]));
}

// The Euclidean norm of v(from..to-1) whose largest magnitude is scale, summed over v / scale
// so that neither overflows nor underflows.
double ScaledNorm(const double* v, int from, int to, double scale)
{
    if (scale == 0.0 || !std::isfinite(scale)) return scale;
    double sum = 0.0;
    for (int i = from; i < to; ++i) {
        const double r = v[At(i)] / scale;
        sum += r * r;
    }
    return scale * std::sqrt(sum);
}

// One chunk [from, to) of G columns c[g]: with Update each takes c -= f[g] u (the reflection
// of the step before), then adds v(i) c(i) for i from dotFrom to its dot[g], and, with Sums,
// (c(i) / scale[g])^2 for i from dotFrom to sum[g]. Each sum runs in the order of i, as a loop
// over one column would take it; the G columns advance side by side, so that each sum waits
// on its own additions only and not on the other columns', and each element is updated and
// read in one visit, while u(i) and v(i) serve every column.
template <int G, bool Update, bool Sums>
void UpdateAndDotPass(const double* u, const double* f, const double* v, double* const* c, double* dot,
                      const double* scale, double* sum, int from, int dotFrom, int to)
{
    if constexpr (Update)
        for (int g = 0; g < G; ++g)
            for (int i = from; i < dotFrom; ++i) c[g][At(i)] -= f[g] * u[At(i)];
    double d[G];
    double s[G];
    double fg[G];
    double* cg[G];
    for (int g = 0; g < G; ++g) {
        d[g] = dot[g];
        s[g] = Sums ? sum[g] : 0.0;
        fg[g] = Update ? f[g] : 0.0;
        cg[g] = c[g];
    }
    for (int i = dotFrom; i < to; ++i) {
        const double vi = v[At(i)];
        const double ui = Update ? u[At(i)] : 0.0;
        for (int g = 0; g < G; ++g) {
            double ci = cg[g][At(i)];
            if constexpr (Update) {
                ci -= fg[g] * ui;
                cg[g][At(i)] = ci;
            }
            d[g] += vi * ci;
            if constexpr (Sums) {
                const double r = ci / scale[g];
                s[g] += r * r;
            }
        }
    }
    for (int g = 0; g < G; ++g) {
        dot[g] = d[g];
        if (Sums) sum[g] = s[g];
    }
}

// The same, the reflection of the step before applied when u is not null.
template <int G, bool Sums>
void UpdateAndDot(const double* u, const double* f, const double* v, double* const* c, double* dot, const double* scale,
                  double* sum, int from, int dotFrom, int to)
{
    if (u) UpdateAndDotPass<G, true, Sums>(u, f, v, c, dot, scale, sum, from, dotFrom, to);
    else UpdateAndDotPass<G, false, Sums>(u, f, v, c, dot, scale, sum, from, dotFrom, to);
}

template <bool Sums>
void UpdateAndDotGroup(int count, const double* u, const double* f, const double* v, double* const* c, double* dot,
                       const double* scale, double* sum, int from, int dotFrom, int to)
{
    switch (count) {
    case 1: UpdateAndDot<1, Sums>(u, f, v, c, dot, scale, sum, from, dotFrom, to); break;
    case 2: UpdateAndDot<2, Sums>(u, f, v, c, dot, scale, sum, from, dotFrom, to); break;
    case 3: UpdateAndDot<3, Sums>(u, f, v, c, dot, scale, sum, from, dotFrom, to); break;
    default: UpdateAndDot<kGroup, Sums>(u, f, v, c, dot, scale, sum, from, dotFrom, to); break;
    }
}

} // namespace

DesignView DesignView::Of(const Matrix& design, int first, int count)
{
    DesignView view;
    view.Observations = std::max(count, 0);
    if (view.Observations > 0)
        for (int t = 1; t <= design.Rows; ++t) view.Terms.push_back(design.Cell.RowData(t) + first);
    else
        view.Terms.assign(At(std::max(design.Rows, 0)), nullptr);
    return view;
}

QRFactor::QRFactor(const Matrix& design, const std::vector<double>* weights, double aliasTolerance)
    : design_(DesignView::Of(design, 1, design.Columns)), aliasTolerance_(aliasTolerance)
{
    Refactor(weights);
}

QRFactor::QRFactor(const DesignView& design, const double* weights, double aliasTolerance)
    : aliasTolerance_(aliasTolerance)
{
    Refactor(design, weights);
}

void QRFactor::Refactor(const std::vector<double>* weights)
{
    if (weights && static_cast<int>(weights->size()) - 1 < design_.Observations)
        throw std::out_of_range("QRFactor: fewer weights than observations");
    Factorise(weights ? weights->data() + 1 : nullptr);
}

void QRFactor::Refactor(const DesignView& design, const double* weights)
{
    design_ = design;
    Factorise(weights);
}

void QRFactor::Factorise(const double* weights)
{
    terms_ = static_cast<int>(design_.Terms.size());
    observations_ = design_.Observations;
    const int n = observations_;
    if (weights) {
        rootWeight_.resize(At(n));
        for (int i = 0; i < n; ++i) rootWeight_[At(i)] = std::sqrt(weights[At(i)]);
    } else {
        rootWeight_.clear();
    }
    columns_.resize(At(terms_));
    originalNorm_.resize(At(terms_));
    order_.resize(At(terms_));
    for (int t = 1; t <= terms_; ++t) {
        UnfilledVector<double>& column = columns_[At(t - 1)];
        // A fit of a million cases spent more on faulting in its columns one small page at a
        // time than on the reflections themselves. The copy below writes the column whole,
        // so resizing it writes nothing.
        if (column.capacity() < At(n)) LargePages::Reserve(column, At(n));
        column.resize(At(n));
        // Until the first step's pass over every column sums the squares, the column's
        // largest magnitude stands in its original norm's place.
        const double* x = n > 0 ? design_.Terms[At(t - 1)] : nullptr;
        originalNorm_[At(t - 1)] = CopyWeighted(x, rootWeight_.empty() ? nullptr : rootWeight_.data(), column.data(), n);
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
            double* x = columns_[At(l)].data();
            if (l == 0) {
                // At the first step a column's norm is its original norm.
                norm = ScaledNorm(x, 0, n, originalNorm_[0]);
                originalNorm_[0] = norm == 0.0 ? 1.0 : norm;
            } else {
                norm = ScaledNorm(x, l, n, UpdateAndScale(l - 1, pending_[At(l)], x, l));
            }
            if (norm >= aliasTolerance_ * originalNorm_[At(l)]) break;
            std::rotate(columns_.begin() + l, columns_.begin() + l + 1, columns_.end());
            std::rotate(order_.begin() + l, order_.begin() + l + 1, order_.end());
            std::rotate(originalNorm_.begin() + l, originalNorm_.begin() + l + 1, originalNorm_.end());
            std::rotate(pending_.begin() + l, pending_.begin() + l + 1, pending_.end());
            --kept;
        }
        if (l >= kept) break;
        // The reflection's v takes the column's place from the diagonal down.
        UnfilledVector<double>& x = columns_[At(l)];
        const double alpha = x[At(l)] > 0 ? -norm : norm;
        x[At(l)] -= alpha;
        diagonal_.push_back(alpha);
        UpdateAndProject(l, kept);
    }
    rank_ = l;
}

double QRFactor::UpdateAndScale(int step, double f, double* c, int from) const
{
    const double* v = columns_[At(step)].data();
    const int n = observations_;
    for (int i = step; i < from; ++i) c[At(i)] -= f * v[At(i)];
    // Four running maxima, as CopyWeighted keeps them.
    double m[4] = {0.0, 0.0, 0.0, 0.0};
    int i = from;
    for (; i + 4 <= n; i += 4)
        for (int r = 0; r < 4; ++r) {
            c[At(i + r)] -= f * v[At(i + r)];
            m[r] = std::max(m[r], std::abs(c[At(i + r)]));
        }
    for (; i < n; ++i) {
        c[At(i)] -= f * v[At(i)];
        m[0] = std::max(m[0], std::abs(c[At(i)]));
    }
    return std::max(std::max(m[0], m[1]), std::max(m[2], m[3]));
}

void QRFactor::UpdateAndProject(int l, int kept)
{
    const int n = observations_;
    const double* v = columns_[At(l)].data();
    const double* u = l > 0 ? columns_[At(l - 1)].data() : nullptr;
    // At the first step the pass sums each column's squares over its largest magnitude too:
    // the original norms, without a pass of their own.
    const bool sums = l == 0;
    dots_.assign(At(terms_), 0.0);
    if (sums) {
        sums_.assign(At(terms_), 0.0);
        // A column of zeros (or of no number) has its largest magnitude for its norm; the
        // sum it takes, over 1, is not read.
        divisors_.resize(At(terms_));
        for (int j = 0; j < terms_; ++j) {
            const double scale = originalNorm_[At(j)];
            divisors_[At(j)] = scale == 0.0 || !std::isfinite(scale) ? 1.0 : scale;
        }
    }
    double vv = 0.0;
    const int start = l > 0 ? l - 1 : l;
    double* group[kGroup] = {};
    for (int a = start; a < n; a += std::min(kChunk, n - a)) {
        const int b = a + std::min(kChunk, n - a);
        const int dotFrom = std::max(a, l);
        for (int i = dotFrom; i < b; ++i) vv += v[At(i)] * v[At(i)];
        for (int j = l + 1; j < kept; j += kGroup) {
            const int count = std::min(kGroup, kept - j);
            for (int g = 0; g < count; ++g) group[g] = columns_[At(j + g)].data();
            const double* f = &pending_[At(j)];
            double* dot = &dots_[At(j)];
            if (sums) UpdateAndDotGroup<true>(count, u, f, v, group, dot, &divisors_[At(j)], &sums_[At(j)], a, dotFrom, b);
            else UpdateAndDotGroup<false>(count, u, f, v, group, dot, nullptr, nullptr, a, dotFrom, b);
        }
    }
    beta_.push_back(vv > 0.0 ? 2.0 / vv : 0.0);
    for (int j = l + 1; j < kept; ++j) {
        pending_[At(j)] = beta_[At(l)] * dots_[At(j)];
        if (sums) {
            const double scale = originalNorm_[At(j)];
            const double norm = scale == 0.0 || !std::isfinite(scale) ? scale : scale * std::sqrt(sums_[At(j)]);
            originalNorm_[At(j)] = norm == 0.0 ? 1.0 : norm;
        }
    }
}

bool QRFactor::Aliased(int term) const
{
    for (int l = 0; l < rank_; ++l)
        if (order_[At(l)] == term) return false;
    return true;
}

std::vector<double> QRFactor::Solve(const std::vector<double>& y, double& rss) const
{
    const int n = observations_;
    if (static_cast<int>(y.size()) - 1 < n) throw std::out_of_range("QRFactor: fewer responses than observations");
    std::vector<double> effects(At(n));
    for (int i = 0; i < n; ++i) effects[At(i)] = y[At(i + 1)] * (rootWeight_.empty() ? 1.0 : rootWeight_[At(i)]);
    // The reflections one after another, each reaching the effects in the pass that takes
    // the next one's dot product, as the factorisation reaches its columns.
    double f = 0.0;
    for (int l = 0; l < rank_; ++l) {
        const double* v = columns_[At(l)].data();
        const double* u = l > 0 ? columns_[At(l - 1)].data() : nullptr;
        double* c = effects.data();
        double dot = 0.0;
        const int start = l > 0 ? l - 1 : l;
        for (int a = start; a < n; a += std::min(kChunk, n - a)) {
            const int b = a + std::min(kChunk, n - a);
            UpdateAndDot<1, false>(u, &f, v, &c, &dot, nullptr, nullptr, a, std::max(a, l), b);
        }
        f = beta_[At(l)] * dot;
    }
    if (rank_ > 0) {
        const double* v = columns_[At(rank_ - 1)].data();
        for (int i = rank_ - 1; i < n; ++i) effects[At(i)] -= f * v[At(i)];
    }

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

double QRFactor::Triangle(int row, int column) const
{
    if (row > column || column >= rank_) return 0.0;
    return row == column ? diagonal_[At(row)] : columns_[At(column)][At(row)];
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
