#include "numerics/PartitionTree.h"

#include "numerics/Arrays.h"
#include "numerics/SortingRoutines.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace SortingRoutines {

namespace {

using Arrays::At;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Stretches up to this length are sorted by the plain recursion on an array.
constexpr int kPlainLength = 24;

// An implicit treap over the elements of a stretch in their current order. Each subtree keeps
// its size, its smallest value that is not NaN (to find the values below a pivot), its largest
// value with NaN counted as infinite (to find the values that are not below it), and whether
// it is non-decreasing (such a stretch the partitions leave as it is).
class Treap {
public:
    explicit Treap(std::size_t capacity) : nodes_(capacity + 1) {} // node 0 is the empty tree

    int Size(int t) const { return nodes_[At(t)].size; }
    double Value(int t) const { return nodes_[At(t)].value; }
    int Index(int t) const { return nodes_[At(t)].index; }
    bool NonDecreasing(int t) const { return nodes_[At(t)].nonDecreasing; }
    bool HasBelow(int t, double pivot) const { return nodes_[At(t)].least < pivot; }
    bool HasNotBelow(int t, double pivot) const { return nodes_[At(t)].most >= pivot; }
    int Left(int t) const { return nodes_[At(t)].left; }
    int Right(int t) const { return nodes_[At(t)].right; }

    // Makes a one-element tree.
    int Node(int node, double value, int index)
    {
        Entry& e = nodes_[At(node)];
        e.value = value;
        e.index = index;
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        e.priority = static_cast<std::uint32_t>(state_ >> 32);
        e.left = e.right = 0;
        Pull(node);
        return node;
    }

    int Merge(int a, int b)
    {
        if (a == 0) return b;
        if (b == 0) return a;
        if (nodes_[At(a)].priority > nodes_[At(b)].priority) {
            nodes_[At(a)].right = Merge(nodes_[At(a)].right, b);
            Pull(a);
            return a;
        }
        nodes_[At(b)].left = Merge(a, nodes_[At(b)].left);
        Pull(b);
        return b;
    }

    // The first k elements of t, and the rest.
    std::pair<int, int> Split(int t, int k)
    {
        if (t == 0) return {0, 0};
        const int l = nodes_[At(t)].left;
        if (Size(l) >= k) {
            const auto [a, b] = Split(l, k);
            nodes_[At(t)].left = b;
            Pull(t);
            return {a, t};
        }
        const auto [a, b] = Split(nodes_[At(t)].right, k - Size(l) - 1);
        nodes_[At(t)].right = a;
        Pull(t);
        return {t, b};
    }

    // A tree of the given nodes in this order, in linear time (a Cartesian tree on the
    // priorities the nodes already have).
    int Build(const std::vector<int>& order, std::size_t from, std::size_t to)
    {
        stack_.clear();
        for (std::size_t i = from; i < to; ++i) {
            const int node = order[i];
            int last = 0;
            while (!stack_.empty() && nodes_[At(stack_.back())].priority < nodes_[At(node)].priority) {
                last = stack_.back();
                stack_.pop_back();
            }
            nodes_[At(node)].left = last;
            nodes_[At(node)].right = 0;
            if (!stack_.empty()) nodes_[At(stack_.back())].right = node;
            stack_.push_back(node);
        }
        if (stack_.empty()) return 0;
        const int root = stack_.front();
        PullAll(root);
        return root;
    }

private:
    // One cache line per element.
    struct Entry {
        double value = 0, least = kInfinity, most = -kInfinity, first = 0, last = 0;
        int index = 0, left = 0, right = 0, size = 0;
        std::uint32_t priority = 0;
        bool nonDecreasing = true;
    };

    void Pull(int t)
    {
        Entry& e = nodes_[At(t)];
        const Entry& l = nodes_[At(e.left)];
        const Entry& r = nodes_[At(e.right)];
        const double v = e.value;
        e.size = 1 + l.size + r.size;
        const double own = std::isnan(v) ? kInfinity : v;
        e.least = std::fmin(std::fmin(l.least, own), r.least);
        e.most = std::fmax(std::fmax(l.most, own), r.most);
        e.first = e.left != 0 ? l.first : v;
        e.last = e.right != 0 ? r.last : v;
        e.nonDecreasing = l.nonDecreasing && r.nonDecreasing && (e.left == 0 || l.last <= v) && (e.right == 0 || v <= r.first);
    }

    // Recomputes every subtree of a freshly built tree, children before parents.
    void PullAll(int root)
    {
        order_.clear();
        order_.push_back(root);
        for (std::size_t i = 0; i < order_.size(); ++i) {
            const int t = order_[i];
            if (nodes_[At(t)].left != 0) order_.push_back(nodes_[At(t)].left);
            if (nodes_[At(t)].right != 0) order_.push_back(nodes_[At(t)].right);
        }
        for (std::size_t i = order_.size(); i-- > 0;) Pull(order_[i]);
    }

    std::vector<Entry> nodes_;
    std::vector<int> stack_, order_;
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

class TreeSorter {
public:
    TreeSorter(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
        : values_(values), index_(index), tree_(static_cast<std::size_t>(hi - lo + 1))
    {
        std::vector<int> nodes;
        for (int i = lo; i <= hi; ++i) nodes.push_back(tree_.Node(i - lo + 1, values[At(i)], index[At(i)]));
        tasks_.push_back({tree_.Build(nodes, 0, nodes.size()), lo});
    }

    void Run()
    {
        while (!tasks_.empty()) {
            const Task task = tasks_.back();
            tasks_.pop_back();
            Partition(task.root, task.at);
        }
    }

private:
    struct Task {
        int root;
        int at; // the array position of the stretch's first element
    };

    // One partition of the stretch t, whose elements belong at positions at, at + 1, ...
    void Partition(int t, int at)
    {
        const int length = tree_.Size(t);
        if (length == 0) return;
        if (length == 1 || tree_.NonDecreasing(t)) {
            Write(t, at);
            return;
        }
        if (length <= kPlainLength) {
            SortPlain(t, at);
            return;
        }
        const auto [pivotNode, rest] = tree_.Split(t, 1);
        const double pivot = tree_.Value(pivotNode);
        // Nothing below the pivot (a NaN pivot has nothing below it): it stays first.
        if (std::isnan(pivot) || !tree_.HasBelow(rest, pivot)) {
            Write(pivotNode, at);
            tasks_.push_back({rest, at + 1});
            return;
        }
        // Whichever side is smaller is found at a cost of the order of its size: both are
        // looked for with a budget that doubles until one fits or the split is even enough
        // for the array.
        for (std::size_t budget = 8; budget <= static_cast<std::size_t>(length / 16 + 8); budget *= 2) {
            positions_.clear();
            if (Collect(rest, 0, pivot, true, budget)) {
                PartitionFewBelow(pivotNode, rest, at);
                return;
            }
            positions_.clear();
            if (Collect(rest, 0, pivot, false, budget)) {
                PartitionFewNotBelow(pivotNode, rest, at);
                return;
            }
        }
        PartitionInArray(pivotNode, rest, at);
    }

    // Appends to positions_ the positions (from 0) in t of the values below the pivot (below
    // true) or not below it; false once more than budget were found.
    bool Collect(int t, int base, double pivot, bool below, std::size_t budget)
    {
        if (t == 0 || (below ? !tree_.HasBelow(t, pivot) : !tree_.HasNotBelow(t, pivot))) return true;
        if (!Collect(tree_.Left(t), base, pivot, below, budget)) return false;
        const int position = base + tree_.Size(tree_.Left(t));
        if ((tree_.Value(t) < pivot) == below) {
            positions_.push_back(position);
            if (positions_.size() > budget) return false;
        }
        return Collect(tree_.Right(t), position + 1, pivot, below, budget);
    }

    // Moves the queue's first q elements to its back.
    int Rotate(int queue, int q)
    {
        if (q == 0) return queue;
        const auto [front, back] = tree_.Split(queue, q);
        return tree_.Merge(back, front);
    }

    // The partition walks the stretch once. A value below the pivot joins the left side in its
    // order (the last of them ends first); the values not below it form a queue that takes
    // each of them at its back and turns by one place (front to back) whenever a value below
    // the pivot is met while it is not empty.
    void PartitionFewBelow(int pivotNode, int rest, int at)
    {
        std::vector<int>& below = below_;
        below.clear();
        int queue = 0, consumed = 0;
        for (const int position : positions_) {
            auto [stretch, tail] = tree_.Split(rest, position - consumed);
            auto [node, after] = tree_.Split(tail, 1);
            rest = after;
            consumed = position + 1;
            queue = tree_.Merge(queue, stretch);
            if (tree_.Size(queue) > 0) queue = Rotate(queue, 1);
            below.push_back(node);
        }
        queue = tree_.Merge(queue, rest);
        int left = below.back();
        for (std::size_t j = 0; j + 1 < below.size(); ++j) left = tree_.Merge(left, below[j]);
        Finish(pivotNode, left, queue, at);
    }

    void PartitionFewNotBelow(int pivotNode, int rest, int at)
    {
        int left = 0, queue = 0, consumed = 0;
        for (const int position : positions_) {
            auto [stretch, tail] = tree_.Split(rest, position - consumed);
            auto [node, after] = tree_.Split(tail, 1);
            rest = after;
            consumed = position + 1;
            const int turns = tree_.Size(stretch); // before the merge changes the subtree
            left = tree_.Merge(left, stretch);
            if (tree_.Size(queue) > 0) queue = Rotate(queue, turns % tree_.Size(queue));
            queue = tree_.Merge(queue, node);
        }
        const int turns = tree_.Size(rest);
        left = tree_.Merge(left, rest);
        if (tree_.Size(queue) > 0) queue = Rotate(queue, turns % tree_.Size(queue));
        const auto [front, last] = tree_.Split(left, tree_.Size(left) - 1);
        Finish(pivotNode, tree_.Merge(last, front), queue, at);
    }

    // A balanced partition costs its length anyway: done on an array of the nodes.
    void PartitionInArray(int pivotNode, int rest, int at)
    {
        nodes_.clear();
        nodes_.push_back(pivotNode);
        Flatten(rest);
        const double pivot = tree_.Value(pivotNode);
        std::size_t u = 0;
        CountVisits(static_cast<long long>(nodes_.size()) - 1);
        for (std::size_t i = 1; i < nodes_.size(); ++i)
            if (tree_.Value(nodes_[i]) < pivot) std::swap(nodes_[++u], nodes_[i]);
        std::swap(nodes_[0], nodes_[u]);
        const int left = tree_.Build(nodes_, 0, u);
        const int right = tree_.Build(nodes_, u + 1, nodes_.size());
        Finish(pivotNode, left, right, at);
    }

    void Finish(int pivotNode, int left, int right, int at)
    {
        const int k = tree_.Size(left);
        Write(pivotNode, at + k);
        tasks_.push_back({left, at});
        tasks_.push_back({right, at + k + 1});
    }

    void Flatten(int t)
    {
        if (t == 0) return;
        Flatten(tree_.Left(t));
        nodes_.push_back(t);
        Flatten(tree_.Right(t));
    }

    void Write(int t, int at)
    {
        nodes_.clear();
        Flatten(t);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            values_[At(at) + i] = tree_.Value(nodes_[i]);
            index_[At(at) + i] = tree_.Index(nodes_[i]);
        }
    }

    // The plain recursion on a short stretch, written out.
    void SortPlain(int t, int at)
    {
        Write(t, at);
        PlainQuickSort(at, at + tree_.Size(t) - 1);
    }

    void PlainQuickSort(int lo, int hi)
    {
        while (lo < hi) {
            const double pivot = values_[At(lo)];
            int u = lo;
            CountVisits(hi - lo);
            for (int i = lo + 1; i <= hi; ++i)
                if (values_[At(i)] < pivot) {
                    ++u;
                    std::swap(values_[At(u)], values_[At(i)]);
                    std::swap(index_[At(u)], index_[At(i)]);
                }
            std::swap(values_[At(lo)], values_[At(u)]);
            std::swap(index_[At(lo)], index_[At(u)]);
            PlainQuickSort(lo, u - 1);
            lo = u + 1;
        }
    }

    std::vector<double>& values_;
    std::vector<int>& index_;
    Treap tree_;
    std::vector<Task> tasks_;
    std::vector<int> positions_, nodes_, below_;
};

} // namespace

void SortByPartitionTree(std::vector<double>& values, std::vector<int>& index, int lo, int hi)
{
    if (lo >= hi) return;
    TreeSorter sorter(values, index, lo, hi);
    sorter.Run();
}

} // namespace SortingRoutines
