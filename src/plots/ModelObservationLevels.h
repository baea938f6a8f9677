#pragma once
// The observation levels that the kernel-weighted averages read, taken from a data model:
// the observation behind each extracted value (the rows the extraction returned with the
// values), whether a numeric variable is present on an observation, and the observation's
// colour level, and the observations its row stands for. Every density window passes its data
// window through this one adapter.
#include "density/ObservationLevels.h"

#include <vector>

class DataModel;

class ModelObservationLevels final : public KernelDensityEstimation::ObservationLevels {
public:
    // rows(i): the observation of extracted value i, from index 1; missingLevel: the level of
    // an observation that does not exist.
    ModelObservationLevels(const DataModel& data, const std::vector<int>& rows, double missingLevel = 0.0)
        : data_(data), rows_(rows), missingLevel_(missingLevel)
    {
    }
    // 0 for an index beyond the extracted values.
    int MappedObservation(int i) const override;
    bool Present(int variable, int observation) const override;
    double Level(int observation) const override;
    // The data set's count of the observation (DataModel::CountOf: 1 without counts).
    double Count(int observation) const override;

private:
    const DataModel& data_;
    const std::vector<int>& rows_;
    double missingLevel_;
};
