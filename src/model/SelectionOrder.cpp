#include "model/SelectionOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace SelectionOrder {

namespace {

// The positions that hold the items of one class of equal items, as a binary min-heap in
// its own stretch of one shared array: a class's count of items never changes while the
// exchanges go on, so neither does its stretch.
class ClassHeaps {
public:
    // start[c] .. start[c + 1] - 1 is class c's stretch, filled with ascending positions.
    ClassHeaps(std::vector<int> positions, std::vector<std::size_t> start)
        : heap_(std::move(positions)), start_(std::move(start)), size_(start_.size() - 1)
    {
        for (std::size_t c = 0; c + 1 < start_.size(); ++c) size_[c] = start_[c + 1] - start_[c];
    }

    int Top(std::size_t c) const { return heap_[start_[c]]; }

    void Pop(std::size_t c)
    {
        int* h = heap_.data() + start_[c];
        std::size_t n = --size_[c];
        if (n == 0) return;
        h[0] = h[n];
        for (std::size_t k = 0;;) {
            std::size_t least = k;
            const std::size_t left = 2 * k + 1;
            if (left < n && h[left] < h[least]) least = left;
            if (left + 1 < n && h[left + 1] < h[least]) least = left + 1;
            if (least == k) break;
            std::swap(h[k], h[least]);
            k = least;
        }
    }

    void Push(std::size_t c, int position)
    {
        int* h = heap_.data() + start_[c];
        std::size_t k = size_[c]++;
        h[k] = position;
        while (k > 0 && h[(k - 1) / 2] > h[k]) {
            std::swap(h[(k - 1) / 2], h[k]);
            k = (k - 1) / 2;
        }
    }

private:
    std::vector<int> heap_;
    std::vector<std::size_t> start_;
    std::vector<std::size_t> size_;
};

} // namespace

// The exchanges are followed by class of equal items rather than by comparing items. The
// i-th item to be placed is of the class of the i-th smallest (a stable sort tells it);
// the first position from i on that holds an item of that class is the least of the class's
// positions still in play (a heap per class). The item that stood at i, of class w, moves
// to that position: i is then the least of w's positions, so it leaves w's heap from the
// top, and the position it moved to joins it. Every step is two or three heap steps, and
// items are compared only by the one sort.
template <class Less>
std::vector<int> OrderBy(int n, const Less& less)
{
    std::vector<int> order(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, 0);
    for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
    if (n < 2) return order;
    const auto count = static_cast<std::size_t>(n);
    // The items by value, equal ones by position.
    std::vector<int> sorted(order.begin() + 1, order.end());
    std::stable_sort(sorted.begin(), sorted.end(), less);
    // Each item's class, numbered in ascending order of value, and the stretch of each.
    std::vector<std::size_t> classOf(count + 1, 0);
    std::vector<std::size_t> start{0};
    std::vector<std::size_t> placed(count + 1, 0); // by rank from 1: the class of the rank-th smallest
    for (std::size_t r = 0; r < count; ++r) {
        if (r > 0 && less(sorted[r - 1], sorted[r])) start.push_back(r);
        classOf[static_cast<std::size_t>(sorted[r])] = start.size() - 1;
        placed[r + 1] = start.size() - 1;
    }
    start.push_back(count);
    // Within a class the stable sort left the positions ascending: each stretch is a heap.
    ClassHeaps heaps(std::move(sorted), std::move(start));
    for (std::size_t i = 1; i < count; ++i) {
        const std::size_t v = placed[i];
        const std::size_t w = classOf[static_cast<std::size_t>(order[i])];
        const auto m = static_cast<std::size_t>(heaps.Top(v));
        heaps.Pop(v);
        if (v == w) continue; // m is i itself
        heaps.Pop(w);
        heaps.Push(w, static_cast<int>(m));
        std::swap(order[i], order[m]);
    }
    return order;
}

std::vector<int> Order(int n, const std::function<bool(int a, int b)>& less) { return OrderBy(n, less); }

std::vector<int> OrderOfKeys(const std::vector<double>& keys)
{
    return OrderBy(static_cast<int>(keys.size()) - 1, [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
}

} // namespace SelectionOrder
