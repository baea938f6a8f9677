#pragma once
// Windows built once, on first use, and shared by the cases of a benchmark. QtBenchMain.h
// drops them while the QApplication still exists: a function-local static would destroy its
// windows after the application, at exit.
#include <functional>
#include <memory>
#include <vector>

namespace Bench {

inline std::vector<std::function<void()>>& SharedDrops()
{
    static std::vector<std::function<void()>> drops;
    return drops;
}

template <class Fixture>
Fixture& Shared()
{
    static std::unique_ptr<Fixture> fixture;
    if (!fixture) {
        fixture = std::make_unique<Fixture>();
        SharedDrops().push_back([] { fixture.reset(); });
    }
    return *fixture;
}

inline void DropShared()
{
    for (const auto& drop : SharedDrops()) drop();
}

} // namespace Bench
