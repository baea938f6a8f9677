#pragma once
// Large arrays that are filled as soon as they are made. Touching fresh memory one small
// page at a time costs more than filling it, so where the system offers large pages on
// request, such an array asks for them before its first write.
#include <cstddef>
#include <vector>

namespace LargePages {

// Asks for large pages over the whole large pages within [data, data + bytes). Only
// advice: where the system declines, ordinary pages serve.
void Advise(const void* data, std::size_t bytes);

// Room for n elements, on large pages where that is worth asking.
template <class T>
void Reserve(std::vector<T>& values, std::size_t n)
{
    values.reserve(n);
    Advise(values.data(), values.capacity() * sizeof(T));
}

} // namespace LargePages
