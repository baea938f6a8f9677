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
