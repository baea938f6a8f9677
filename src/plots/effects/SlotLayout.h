#pragma once
// The horizontal layout of the effects plot: one equal slot per level of the main factor,
// in the order the slots show them, and the sideways jitter of the dots within a slot.
#include <QString>

#include <random>
#include <vector>

class DataModel;
class PlotClass;

namespace Effects {

struct SlotLayout {
    int Levels = 0;              // k, the main factor's levels
    int JitterWidth = 0;         // J, pixels
    std::vector<int> Order{0};   // Order(i): the level in slot i
    std::vector<int> Slot{0};    // Slot(l): the slot of level l
    // Labels(i): the label under slot i, whole: its level's name and count, "Low (12)"; none
    // when there are more slots than the plot has pixel columns.
    std::vector<QString> Labels{QString()};

    // x_i: the whole pixel column of the centre of slot i.
    double Centre(const PlotClass& plot, int i) const;
    // The whole pixel column of a dot of level l with jitter offset p (-1 to 1); false when
    // it has none (no slot, or no finite position).
    bool DotColumn(const PlotClass& plot, int level, double p, int& x) const;
    // The dot of observation `row`, of level l, at the height of its value: the
    // observation moves one step along its jitter walk, its noise drawn from `random` (the
    // drawing's own, so that it may run on any thread), then the dot takes its colour and
    // enters the hit list.
    void Dot(PlotClass& plot, const DataModel& data, int row, int level, double value, std::mt19937_64& random) const;
};

} // namespace Effects
