#pragma once
// A data window's map, presence flags and colour levels, as the averages read them.
#include "density/ObservationLevels.h"

#include <vector>

class FakeObservationLevels : public KernelDensityEstimation::ObservationLevels {
public:
    // Map(i) = map[i]; observation o has level levels[o], present unless missing[o] is set.
    std::vector<int> Map{0};
    std::vector<double> Levels{0};
    std::vector<bool> Missing{false};
    std::vector<double> Counts; // observation o's count; empty: 1 each
    int Variable = 2;

    int MappedObservation(int i) const override
    {
        return i >= 1 && i < static_cast<int>(Map.size()) ? Map[static_cast<std::size_t>(i)] : 0;
    }
    bool Present(int variable, int observation) const override
    {
        return variable == Variable && observation >= 1 && observation < static_cast<int>(Levels.size())
               && !(observation < static_cast<int>(Missing.size()) && Missing[static_cast<std::size_t>(observation)]);
    }
    double Level(int observation) const override { return Levels[static_cast<std::size_t>(observation)]; }
    double Count(int observation) const override
    {
        return Counts.empty() ? 1.0 : Counts[static_cast<std::size_t>(observation)];
    }

    // Observations 1..n in order, value i from observation i.
    static FakeObservationLevels InOrder(const std::vector<double>& levels, const std::vector<bool>& missing = {})
    {
        FakeObservationLevels dw;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            dw.Map.push_back(static_cast<int>(i) + 1);
            dw.Levels.push_back(levels[i]);
            dw.Missing.push_back(i < missing.size() && missing[i]);
        }
        return dw;
    }
};
