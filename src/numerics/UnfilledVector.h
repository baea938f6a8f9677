#pragma once
// A std::vector whose resize leaves new numbers unset, for an array that is written whole
// right after: the zeros a million cases' column took first cost as much as the copy that
// overwrote them. Elements given a value (resize(n, x), assign, push_back) get it as usual.
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class UnfilledAllocator : public std::allocator<T> {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    UnfilledAllocator(const UnfilledAllocator<U>&) noexcept {}

    // Default-initialised: for a number, left as the memory holds it.
    template <class U>
    void construct(U* p) noexcept(noexcept(::new (static_cast<void*>(p)) U))
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

template <class T>
using UnfilledVector = std::vector<T, UnfilledAllocator<T>>;
