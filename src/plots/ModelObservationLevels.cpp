/*
 * Answers the density code's questions about observations straight from the data model's arrays,
 * with a range test before each array read and a fallback value outside it.
 */
#include "plots/ModelObservationLevels.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"

using Arrays::At;

namespace {

template <class Array>
bool Within(const Array& array, int i)
{
    return i >= 1 && At(i) < array.size();
}

} // namespace

int ModelObservationLevels::MappedObservation(int i) const
{
    // 0 is no valid index for Within, so passed on to Present or Level it gives false or
    // missingLevel_.
    return Within(rows_, i) ? rows_[At(i)] : 0;
}

bool ModelObservationLevels::Present(int variable, int observation) const
{
    if (!Within(data_.Present(), variable)) return false;
    const auto& present = data_.Present()[At(variable)];
    return Within(present, observation) && present[At(observation)];
}

double ModelObservationLevels::Level(int observation) const
{
    return Within(data_.ColourLevel(), observation) ? data_.ColourLevel()[At(observation)] : missingLevel_;
}

double ModelObservationLevels::Count(int observation) const { return data_.CountOf(observation); }
