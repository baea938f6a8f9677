#pragma once
// Arrays used from index 1 for tests: element 0 is a placeholder before the items.
#include <initializer_list>
#include <vector>

inline std::vector<double> Doubles1(std::initializer_list<double> items)
{
    std::vector<double> v{0.0};
    v.insert(v.end(), items);
    return v;
}

inline std::vector<int> Ints1(std::initializer_list<int> items)
{
    std::vector<int> v{0};
    v.insert(v.end(), items);
    return v;
}

// The items of an array used from index 1 (element 0 dropped).
template <class T>
std::vector<T> ItemsOf(const std::vector<T>& v)
{
    return v.size() <= 1 ? std::vector<T>{} : std::vector<T>(v.begin() + 1, v.end());
}
