#pragma once
// The values of the circular plot as points near the circle, and the mean direction.
//
// Each point sits at its angle at a distance R + a * PositionY, where the row's observation
// object drifts by one step of its reflected random walk at every redraw and a = R * YSlider / 8,
// so the points breathe within a band of R - a to R + a. Drawing them also sums the sines and
// cosines of the angles by colour level, each times its row's count, from which the direction
// lines are drawn.
#include <random>
#include <vector>

class DataModel;
class PlotClass;

namespace Circular {

struct Circle;
struct Sample;

// The sums of sin and cos of the angles, indexed 0 to the number of colour levels: index l
// holds the values of level l under categorical colouring, index 0 those without a level
// (every value when the colouring is not categorical).
struct LevelSums {
    std::vector<double> Sin;
    std::vector<double> Cos;
};

// Steps every drawn row's trajectory, its noise drawn from random (the drawing's own, so that
// it runs on any thread), and draws its point in the row's colour at 80 % opacity, recorded
// for clicks; returns the level sums.
LevelSums DrawPoints(PlotClass& plot, const DataModel& data, const Sample& sample, const Circle& circle, double ySlider,
                     std::mt19937_64& random);

// From the centre, a line of R times each level's share of the resultant vector (its sums over
// the number of all observations): one per level in the level's colour under categorical colouring,
// else one black line of R times the mean resultant length, in the mean direction.
void DrawDirections(PlotClass& plot, const Sample& sample, const Circle& circle, const LevelSums& sums);

} // namespace Circular
