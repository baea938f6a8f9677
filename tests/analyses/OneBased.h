#pragma once
// Arrays used from index 1, written as their items.
#include "QtPrinting.h"

#include <initializer_list>
#include <vector>

namespace AnalysesTest {

template <class T>
std::vector<T> OneBased(std::initializer_list<T> items)
{
    std::vector<T> v{T()};
    v.insert(v.end(), items.begin(), items.end());
    return v;
}

} // namespace AnalysesTest
