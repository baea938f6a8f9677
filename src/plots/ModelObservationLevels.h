#pragma once
// The observation levels that the kernel-weighted averages read, taken from a data model:
// the observation behind each value of the model's last extraction (Map), whether a numeric
// variable is present on an observation, and the observation's colour level. Every density
// window passes its data window through this one adapter.
#include "density/ObservationLevels.h"

class DataModel;

class ModelObservationLevels final : public KernelDensityEstimation::ObservationLevels {
public:
    explicit ModelObservationLevels(const DataModel& data) : data_(data) {}
    // 0 for an index beyond the last extraction.
    int MappedObservation(int i) const override;
    bool Present(int variable, int observation) const override;
    // 0 for an observation that does not exist.
    double Level(int observation) const override;

private:
    const DataModel& data_;
};
