#include "numerics/LogisticBlocks.h"

#include "numerics/Arrays.h"
#include "numerics/Parallel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Numerics {

namespace {

using Arrays::At;

// Cases a block holds at most, and the work of one block's factorisation (cases x columns^2)
// it is held near: a block's reflections stay in cache, and a stop is heard within one
// block's work (a millisecond or two on the release build; a block of a million cases on 22
// terms holds 7,929 of them). A block keeps at least eight times as many cases as it has
// columns, so that the stacked triangles are a small part of the work.
constexpr int kMostBlockCases = 32768;
constexpr double kBlockWork = 1 << 22;
constexpr int kCasesPerColumn = 8;

} // namespace

int LogisticBlocks::BlockCases(int terms)
{
    const double columns = terms + 1.0; // the terms and the working response
    const double byWork = std::min<double>(kMostBlockCases, kBlockWork / (columns * columns));
    return static_cast<int>(std::max(byWork, kCasesPerColumn * columns));
}

LogisticBlocks::LogisticBlocks(const Matrix& design, double aliasTolerance, bool parallel, const std::atomic<bool>* stop)
    : design_(design), aliasTolerance_(aliasTolerance), parallel_(parallel), stop_(stop)
{
    const int n = std::max(design.Columns, 0);
    const int size = BlockCases(design.Rows);
    const int blocks = std::max(1, n / size);
    for (int b = 0; b < blocks; ++b) first_.push_back(1 + b * size);
    first_.push_back(n + 1);
    stacked_ = blocks > 1;
    if (!stacked_) return;
    const int k = design.Rows;
    stackedDesign_ = Matrix(k, blocks * (k + 1));
    stackedResponse_.assign(At(blocks * (k + 1) + 1), 0.0);
}

void LogisticBlocks::ForEachBlock(const std::function<void(int block, int first, int last)>& work) const
{
    Parallel::ForEach(
        Blocks(),
        [&](int b) {
            if (!Stopped()) work(b, first_[At(b)], first_[At(b + 1)] - 1);
        },
        parallel_);
}

bool LogisticBlocks::Factorise(const std::vector<double>* weight, const std::vector<double>* working)
{
    working_ = working;
    if (!stacked_) {
        if (Stopped()) return false;
        if (wholeFactor_) wholeFactor_->Refactor(weight);
        else wholeFactor_.emplace(design_, weight, aliasTolerance_);
        return !Stopped();
    }
    const int k = design_.Rows;
    const int n = design_.Columns;
    if (weight && UBound(*weight) < n) throw std::out_of_range("LogisticBlocks: fewer weights than cases");
    if (working && UBound(*working) < n) throw std::out_of_range("LogisticBlocks: fewer responses than cases");
    if (!working) zeros_.assign(At(first_.back() - first_[At(Blocks() - 1)]), 0.0); // the last block is the longest
    ForEachBlock([&](int b, int first, int last) {
        const int count = last - first + 1;
        DesignView block = DesignView::Of(design_, first, count);
        block.Terms.push_back(working ? working->data() + first : zeros_.data());
        const double* blockWeight = weight ? weight->data() + first : nullptr;
        std::unique_ptr<QRFactor> factor = TakeFactor();
        // No column is left out of a block: the stacked factor decides the aliasing.
        if (factor) factor->Refactor(block, blockWeight);
        else factor = std::make_unique<QRFactor>(block, blockWeight, 0.0);
        // Triangle row r of block b is column b (k + 1) + r + 1 of the stacked design. A
        // block whose columns are not all numbers passes NaN on, and the step with it.
        const bool whole = factor->Rank() == k + 1;
        for (int r = 0; r <= k; ++r) {
            const int column = b * (k + 1) + r + 1;
            for (int t = 1; t <= k; ++t)
                stackedDesign_.Cell(t, column) = whole ? factor->Triangle(r, t - 1) : std::numeric_limits<double>::quiet_NaN();
            stackedResponse_[At(column)] = whole ? factor->Triangle(r, k) : std::numeric_limits<double>::quiet_NaN();
        }
        GiveBack(std::move(factor));
    });
    if (Stopped()) return false;
    if (stackedFactor_) stackedFactor_->Refactor(nullptr);
    else stackedFactor_.emplace(stackedDesign_, nullptr, aliasTolerance_);
    return true;
}

std::unique_ptr<QRFactor> LogisticBlocks::TakeFactor()
{
    const std::lock_guard<std::mutex> hold(spareLock_);
    if (spareFactors_.empty()) return nullptr;
    std::unique_ptr<QRFactor> factor = std::move(spareFactors_.back());
    spareFactors_.pop_back();
    return factor;
}

void LogisticBlocks::GiveBack(std::unique_ptr<QRFactor> factor)
{
    const std::lock_guard<std::mutex> hold(spareLock_);
    spareFactors_.push_back(std::move(factor));
}

std::vector<double> LogisticBlocks::Solve(double& rss) const
{
    if (!stacked_) return wholeFactor_->Solve(*working_, rss);
    return stackedFactor_->Solve(stackedResponse_, rss);
}

} // namespace Numerics
