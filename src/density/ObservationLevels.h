#pragma once
// What the kernel-weighted averages read of a data window: the observation behind each value of
// the last extraction, whether an observation has a value of a numeric variable, and the
// observation's colour level. The data model implements it for its data window; density code
// stays free of the data model.

namespace KernelDensityEstimation {

// The middle of the shade scale: the level of a grid cell that no observation reaches.
constexpr double MiddleLevel = 0.5;

class ObservationLevels {
public:
    virtual ~ObservationLevels() = default;
    // The observation number of the i-th extracted value or pair (the row the extraction
    // returned beside it).
    virtual int MappedObservation(int i) const = 0;
    // Present(variable, observation); false for an observation or variable that does not exist.
    virtual bool Present(int variable, int observation) const = 0;
    // The observation's colour level (DataModel::ColourLevel).
    virtual double Level(int observation) const = 0;
    // The observations the row stands for (the data set's count of it); 1 each by default.
    virtual double Count(int) const { return 1.0; }
};

} // namespace KernelDensityEstimation
