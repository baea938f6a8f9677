#pragma once
// A large value let go of on Qt's pool rather than by its holder: destroying a hundred
// thousand texts writes each one's shared count, a page at a time where they lie apart,
// which the window thread need not wait for. What the value holds must be safe to let go
// of on another thread (shared Qt texts are: their counts are atomic).
#include "platform/qt/QtPool.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

// Past this many texts, a list let go of on the window thread goes to the pool instead: fewer
// are let go of faster than a task is handed over.
constexpr std::size_t kTextsLetGoBeside = 4096;

template <class T>
void LetGoBeside(T&& value)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    QtPool::Start([held]() mutable { held.reset(); });
}
