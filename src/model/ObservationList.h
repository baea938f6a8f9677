#pragma once
// The observation objects of a data set, one per observation from index 1 (element 0
// exists and is ignored), used like a std::vector<ObservationClass>. They are made, every
// one in observation order (four random draws each, as ObservationClass::Constructor
// draws them), when one is first read or written: by a plot that jitters its points or by
// the colouring. Opening a file makes none, so a file of millions of rows is not charged
// 40 bytes a row for drawing state that only some plots use.
#include "model/ObservationClass.h"

#include <cstddef>
#include <vector>

class ObservationList {
public:
    // Observations 1 .. count, none made yet.
    void Reset(int count);
    std::size_t size() const { return count_ + 1; }
    ObservationClass& operator[](std::size_t j)
    {
        Make();
        return items_[j];
    }
    const ObservationClass& operator[](std::size_t j) const
    {
        Make();
        return items_[j];
    }
    // A jittering plot moves observation j one step of length dt along its trajectory and
    // reads where it is. The position is drawing state, not data, so a plot that reads the
    // model as const may move it.
    const ObservationClass& Step(std::size_t j, double dt) const
    {
        Make();
        items_[j].UpdateTrajectory(dt);
        return items_[j];
    }
    // Whether the objects have been made.
    bool Made() const { return items_.size() == count_ + 1; }

private:
    void Make() const;

    std::size_t count_ = 0;
    mutable std::vector<ObservationClass> items_;
};

inline int UBound(const ObservationList& list) { return static_cast<int>(list.size()) - 1; }
