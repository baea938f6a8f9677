#pragma once
// Large pages for memory that is filled as soon as it is had. Touching fresh memory one
// small page at a time costs more than filling it (a file of a million rows spends most
// of its opening so), so where the system offers large pages on request, the program's
// heap and its large arrays ask for them.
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

// At the very start of main(): starts the program again, once, with the C library asked to
// grow its heap on large pages, where the system gives them on request and the C library
// can be asked so (with the environment variable it reads at start). The program then
// runs with the environment it was started with. Returns where nothing is to be done or
// the restart fails.
void ForTheHeap(char** argv);

} // namespace LargePages
