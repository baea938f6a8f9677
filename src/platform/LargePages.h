#pragma once
// Large pages for memory that is filled as soon as it is had. Touching fresh memory one
// small page at a time costs more than filling it (a file of a million rows spent most of
// its opening so), so where the system offers large pages on request, large arrays ask
// for them. Not the heap nor the file's buffer (see Heap.h): assembling a large page on a
// machine short of them measured dearer there than the small pages.
#include <cstddef>
#include <vector>

namespace LargePages {

// Asks for large pages over the whole large pages within [data, data + bytes). Only
// advice: where the system declines, ordinary pages serve.
void Advise(const void* data, std::size_t bytes);

// Room for n elements, on large pages where that is worth asking.
template <class T, class Allocator>
void Reserve(std::vector<T, Allocator>& values, std::size_t n)
{
    values.reserve(n);
    Advise(values.data(), values.capacity() * sizeof(T));
}

} // namespace LargePages
