#pragma once
// Least squares on a Householder QR factorisation of the (optionally weighted) design itself.
// Forming X X' squares the condition number; factorising X does not, so a polynomial on raw
// calendar years or on x offset by a million keeps terms that the normal equations lose.
//
// A term is aliased when the norm of its column, after orthogonalisation against the terms
// kept before it, falls below a tolerance times its original norm (a column of zeros always
// is): 1e-7 unless the caller gives another. Aliased terms are moved behind the others and
// take no part in the solution, as in R's lm. Each reflection's vector is kept in the place of
// the column it reduced (from the diagonal down, R's diagonal apart), as LINPACK's dqrdc keeps it.
//
// Sources: A. S. Householder, "Unitary triangularization of a nonsymmetric matrix", Journal
// of the ACM 5, 1958, 339-342; J. J. Dongarra, C. B. Moler, J. R. Bunch and G. W. Stewart,
// LINPACK Users' Guide, SIAM, 1979, chapter 9 (dqrdc, dqrsl); the tolerance rule and the
// pivoting of aliased columns to the end as in R's dqrdc2 (R Core Team).
#include "numerics/UnfilledVector.h"

#include <vector>

class Matrix;

namespace Numerics {

// R's lm: a column that keeps less than this fraction of its norm is aliased.
constexpr double LeastSquaresAliasTolerance = 1e-7;

// A design read where it lies: each term's values over the observations, Terms[t - 1][i] for
// term t and observation i from 0 (a stretch of a Matrix row, or any array of as many). A
// block of cases of a larger design is a view of it, not a copy.
struct DesignView {
    std::vector<const double*> Terms;
    int Observations = 0;

    // Observations first..first+count-1 (from 1) of design's rows.
    static DesignView Of(const Matrix& design, int first, int count);
};

class QRFactor {
public:
    // design holds one row per term and one column per observation. With weights (used from
    // index 1, one per observation, none negative) the factor is that of W^1/2 X'.
    // The factor keeps a reference to design, which must outlive it.
    explicit QRFactor(const Matrix& design, const std::vector<double>* weights = nullptr,
                      double aliasTolerance = LeastSquaresAliasTolerance);
    // The same of a view, its weights (null: all 1) from weights[0] for observation 0 on.
    // Only the factorisations read the view: its arrays must last through each of them.
    QRFactor(const DesignView& design, const double* weights, double aliasTolerance);
    // The factor of the same design under new weights, in place of this one and in its room:
    // each step of an iterative fit reweights the design, and taking fresh memory for every
    // weighted column at every step costs more than the factorisation.
    void Refactor(const std::vector<double>* weights);
    // The same for a view (of the same shape or not), weights as the view's constructor
    // takes them.
    void Refactor(const DesignView& design, const double* weights);

    int Terms() const { return terms_; }
    int Rank() const { return rank_; }
    bool Aliased(int term) const; // term from 1

    // The least-squares coefficients for the response y (from index 1), NaN for every aliased
    // term; rss receives the (weighted) residual sum of squares.
    std::vector<double> Solve(const std::vector<double>& y, double& rss) const;
    // (X W X')^-1 over the terms that are not aliased, from the triangular factor; the rows
    // and columns of aliased terms are 0.
    Matrix UnscaledCovariance() const;
    // R^-1 with its rows at their terms (Terms x Rank, rows of aliased terms 0): the covariance
    // is F F', and a quadratic form v' (X W X')^-1 v is |F' v|^2, which keeps the digits that
    // summing v' C v over an ill-conditioned C cancels away.
    Matrix InverseFactor() const;
    // R(row, column) at pivot positions from 0 below Rank: the diagonal, the entries above
    // it, 0 below it and for any position from Rank on (an aliased term's column is stale).
    // With a tolerance of 0 and no fewer observations than terms, no term is aliased and the
    // positions are the terms' own (term = column + 1) while every entry is a number.
    double Triangle(int row, int column) const;

private:
    // Applies the pending reflection of step `step` (factor f) to c(step..n-1); returns the
    // largest magnitude of c(from..n-1) after it.
    double UpdateAndScale(int step, double f, double* c, int from) const;
    // Applies the pending reflection of step l - 1 to columns l+1..kept-1 and takes their dot
    // products with step l's v into pending_ (as beta v'c); finds step l's beta from the same
    // pass, and at step 0 the columns' original norms.
    void UpdateAndProject(int l, int kept);

    // The factorisation of design_ under weights (as Refactor(view) takes them).
    void Factorise(const double* weights);

    DesignView design_;
    double aliasTolerance_;
    int terms_ = 0;
    int observations_ = 0;
    int rank_ = 0;
    // In pivot order: R above the diagonal; from the diagonal down, the v of the reflection of
    // that step (over observations l..n-1). Each is filled whole before it is read.
    std::vector<UnfilledVector<double>> columns_;
    std::vector<double> diagonal_;   // R's diagonal
    std::vector<double> beta_;       // the reflections' factors 2 / v'v
    std::vector<int> order_;         // the term (from 1) at each pivot position
    std::vector<double> rootWeight_; // from 0, one per observation (empty: all 1)
    std::vector<double> originalNorm_;
    std::vector<double> pending_; // per column, the factor of the reflection not yet applied
    std::vector<double> dots_, sums_, divisors_; // scratch of UpdateAndProject
};

} // namespace Numerics
