#pragma once
// Arrays used from index 1: a std::vector whose element 0 exists and is ignored.
// UBound gives the upper bound (size - 1, so -1 means empty); Redim resizes to a new upper
// bound, keeping the elements that remain.
#include <cstddef>
#include <vector>

template <class T>
inline int UBound(const std::vector<T>& v)
{
    return static_cast<int>(v.size()) - 1;
}

template <class T>
inline void Redim(std::vector<T>& v, int upperBound)
{
    v.resize(upperBound < 0 ? 0 : static_cast<std::size_t>(upperBound) + 1);
}

// Appends after the current upper bound (an empty array first gets its element 0).
template <class T>
inline void Append(std::vector<T>& v, const T& value)
{
    if (v.empty()) v.emplace_back();
    v.push_back(value);
}

namespace Arrays {

// Item i of an array (i >= 0) as the vector's own index. Files take it with
// `using Arrays::At;` rather than writing their own.
inline std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace Arrays
