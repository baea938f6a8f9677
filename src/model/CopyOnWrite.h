#pragma once
// Arrays shared between owners (a sheet column and the model's view of it) until one of them
// writes: the writer first takes a copy of its own, so no write reaches the other owner.
#include <algorithm>
#include <memory>
#include <vector>

// The array for writing: copied first while another owner shares it, the copy keeping room
// for `capacity` elements.
template <class T>
std::vector<T>& Unshared(std::shared_ptr<std::vector<T>>& values, std::size_t capacity = 0)
{
    if (values.use_count() > 1) {
        auto copy = std::make_shared<std::vector<T>>();
        copy->reserve(std::max(capacity, values->size()));
        copy->assign(values->begin(), values->end());
        values = std::move(copy);
    }
    return *values;
}
