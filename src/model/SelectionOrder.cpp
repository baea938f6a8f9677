#include "model/SelectionOrder.h"

#include <cstddef>
#include <utility>

namespace SelectionOrder {

namespace {

// A tournament tree over positions 1 .. n: each node holds the position of the first
// smallest item below it; retired positions never win.
class Tournament {
public:
    Tournament(int n, const std::vector<int>& items, const std::function<bool(int, int)>& less)
        : items_(items), less_(less)
    {
        size_ = 1;
        while (size_ < n) size_ *= 2;
        node_.assign(2 * static_cast<std::size_t>(size_), 0);
        retired_.assign(static_cast<std::size_t>(n) + 1, false);
        for (int p = 1; p <= n; ++p) node_[Leaf(p)] = p;
        for (std::size_t k = static_cast<std::size_t>(size_) - 1; k >= 1; --k) node_[k] = Winner(node_[2 * k], node_[2 * k + 1]);
    }

    int Best() const { return node_[1]; }

    void Refresh(int p)
    {
        for (std::size_t k = Leaf(p) / 2; k >= 1; k /= 2) node_[k] = Winner(node_[2 * k], node_[2 * k + 1]);
    }

    void Retire(int p)
    {
        retired_[static_cast<std::size_t>(p)] = true;
        node_[Leaf(p)] = 0;
        Refresh(p);
    }

private:
    std::size_t Leaf(int p) const { return static_cast<std::size_t>(size_) + static_cast<std::size_t>(p) - 1; }

    // The first smallest of the items now at positions a and b (0 stands for no position).
    int Winner(int a, int b) const
    {
        if (a == 0) return b;
        if (b == 0) return a;
        const int x = items_[static_cast<std::size_t>(a)];
        const int y = items_[static_cast<std::size_t>(b)];
        if (less_(y, x)) return b;
        if (less_(x, y)) return a;
        return a < b ? a : b;
    }

    const std::vector<int>& items_;
    const std::function<bool(int, int)>& less_;
    int size_ = 1;
    std::vector<int> node_;
    std::vector<bool> retired_;
};

} // namespace

std::vector<int> Order(int n, const std::function<bool(int a, int b)>& less)
{
    std::vector<int> order(static_cast<std::size_t>(n < 0 ? 0 : n) + 1, 0);
    for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
    if (n < 2) return order;
    Tournament tree(n, order, less);
    for (int i = 1; i < n; ++i) {
        const int m = tree.Best();
        if (m > i) {
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(m)]);
            tree.Refresh(m);
        }
        tree.Retire(i);
    }
    return order;
}

} // namespace SelectionOrder
