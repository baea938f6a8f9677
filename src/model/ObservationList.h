#pragma once
// The observation objects of a data set, one per observation from index 1 (element 0
// exists and is ignored), used like a std::vector<ObservationClass>. They are made, every
// one in observation order, when one is first read or written, by a plot that jitters its
// points: opening a file or colouring it makes none, so a file of millions of rows is not
// charged 32 bytes a row for drawing state that only some plots use.
//
// They are made from a seed in one pass of a generator of its own, never from the platform's
// generator draw by draw: a list handed to work beside the window (Handed) carries a seed drawn
// on the window thread and is made there, so the window thread makes nothing and a seeded run
// makes the same objects on whichever thread makes them. The window takes them back made
// (Follow), and the next drawing shares them.
//
// A copy shares the objects with the list it was copied from until either side writes or
// moves one; the writer first takes a copy of its own (as NumberColumn does), so a copy
// handed to another thread stays as it was while this one changes.
#include "model/CopyOnWrite.h"
#include "model/ObservationClass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class ObservationList {
public:
    // Observations 1 .. count, none made yet.
    void Reset(int count);
    std::size_t size() const { return count_ + 1; }
    ObservationClass& operator[](std::size_t j)
    {
        Make();
        return Unshared(items_)[j];
    }
    const ObservationClass& operator[](std::size_t j) const
    {
        Make();
        return (*items_)[j];
    }
    // A jittering plot moves observation j one step of length dt along its trajectory and
    // reads where it is. The position is drawing state, not data, so a plot that reads the
    // model as const may move it. The first form draws the step's noise from the platform's
    // generator (the window thread's), the second from the one given (a worker's own).
    const ObservationClass& Step(std::size_t j, double dt) const
    {
        Make();
        ObservationClass& item = Unshared(items_)[j];
        item.UpdateTrajectory(dt);
        return item;
    }
    const ObservationClass& Step(std::size_t j, double dt, std::mt19937_64& random) const
    {
        Make();
        ObservationClass& item = Unshared(items_)[j];
        item.UpdateTrajectory(dt, random);
        return item;
    }
    // Takes the objects of a copy of this list that a plot moved beside the window, as Step
    // would have moved these: drawing state, so a list read as const takes them. Only a copy
    // of as many observations, made, is taken; the caller knows no value changed meanwhile.
    void Follow(const ObservationList& moved) const
    {
        if (moved.count_ == count_ && moved.Made()) items_ = moved.items_;
    }
    // Whether the objects have been made.
    bool Made() const { return items_->size() == count_ + 1; }
    // A copy for work beside the window, taken on the window thread: it shares the objects
    // when they are made, else it carries the list's seed, drawn from the platform's generator
    // (one draw) by the first copy handed, from which it makes them where it is first read.
    ObservationList Handed() const;
    // Makes the objects now, if they are not yet: from the seed the list carries, else from
    // one drawn now from the platform's generator.
    void Make() const;
    // Whether the two share their objects (neither has written since one was copied).
    bool SharesWith(const ObservationList& other) const { return items_ == other.items_; }

private:
    std::size_t count_ = 0;
    mutable bool seeded_ = false;
    mutable std::uint64_t seed_ = 0;
    mutable std::shared_ptr<std::vector<ObservationClass>> items_ = std::make_shared<std::vector<ObservationClass>>();
};

inline int UBound(const ObservationList& list) { return static_cast<int>(list.size()) - 1; }
