#pragma once
// A design, weighted or not, factorised a block of cases at a time (a logistic fit's Newton
// steps, each under new weights, and a least-squares fit's one pass): the tall-skinny QR of
// Demmel, Grigori, Hoemmen and Langou ("Communication-optimal parallel and sequential QR and
// LU factorizations", SIAM J. Sci. Comput. 34, 2012), with a flat tree. Each block's W^1/2 [X' z] is reduced by Householder reflections (QRFactor, no
// term left out) to its triangle; the triangles, stacked in block order, are factorised once
// more with the fit's aliasing test. Orthogonal reflections keep every column's norm and
// every inner product, so the stacked triangles have the whole design's Gram matrix: the same
// terms are aliased, and the solution, residual sum and covariance are those of the whole,
// with the backward stability of a QR of the design (the normal equations would square its
// condition).
//
// The blocks are fixed by the counts of cases and terms alone, never by the threads that
// work them, and each block's sums run in the order of its cases: the factor is the same to
// the last bit on one core or many. Fewer cases than two blocks are factorised whole. A
// block's factor reads its cases where they lie, in the design, the weights and the working
// response. Only its triangle outlives it, so the blocks share a few factors, one for each
// block worked at a time, whose memory serves block after block and one Newton step after
// another: a million cases' worth of fresh copies cost more in faulting their pages in than
// the reflections did.
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Numerics {

class LogisticBlocks {
public:
    // design: a row per term, a column per case (it must outlive this). With stop, work
    // stops between blocks once it holds true.
    LogisticBlocks(const Matrix& design, double aliasTolerance, bool parallel, const std::atomic<bool>* stop);
    // The factors keep references into this object.
    LogisticBlocks(const LogisticBlocks&) = delete;
    LogisticBlocks& operator=(const LogisticBlocks&) = delete;

    // The cases of each block: a block of BlockCases(terms) from case 1 on, the last taking
    // the rest (fewer than two blocks' worth: one block of every case).
    static int BlockCases(int terms);
    int Blocks() const { return static_cast<int>(first_.size()) - 1; }
    // Calls work(block, first case, last case) for every block, side by side when parallel;
    // the blocks not yet begun are left once stop holds.
    void ForEachBlock(const std::function<void(int block, int first, int last)>& work) const;

    // The factor of the design weighted by weight (from index 1), its response working (from
    // index 1; null when only the factor is wanted). False when stopped.
    bool Refactor(const std::vector<double>& weight, const std::vector<double>* working) { return Factorise(&weight, working); }
    // The same unweighted when weight is null.
    bool Factorise(const std::vector<double>* weight, const std::vector<double>* working);
    // The least-squares solution for the working response of the last Refactor (NaN for an
    // aliased term); rss receives its weighted residual sum of squares.
    std::vector<double> Solve(double& rss) const;
    // The factor that tells the aliased terms, the rank and the covariance.
    const QRFactor& Factor() const { return stacked_ ? *stackedFactor_ : *wholeFactor_; }

private:
    bool Stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }

    const Matrix& design_;
    double aliasTolerance_;
    bool parallel_;
    const std::atomic<bool>* stop_;
    std::vector<int> first_; // the first case of each block, then one past the last case
    bool stacked_ = false;
    const std::vector<double>* working_ = nullptr;

    // One block: the whole design.
    std::optional<QRFactor> wholeFactor_;

    // Many: the factors the blocks are worked in, each of a view of the design's terms over
    // its block's cases and of the working response (read in place; zeros_ when there is
    // none), taken by a block as it begins and given back as it ends; then the stacked
    // triangles (a column per triangle row) and the response's part of them.
    std::unique_ptr<QRFactor> TakeFactor();
    void GiveBack(std::unique_ptr<QRFactor> factor);
    std::mutex spareLock_;
    std::vector<std::unique_ptr<QRFactor>> spareFactors_;
    std::vector<double> zeros_;
    Matrix stackedDesign_{0, 0};
    std::vector<double> stackedResponse_;
    std::optional<QRFactor> stackedFactor_;
};

} // namespace Numerics
