#pragma once
// What every page of the multivariate plots window draws from: the ticked variables, the
// plotted ones with their names and ranges, the complete observations inside the slice and
// the order of the glyph rays, as the window's GetRanges leaves them. Lists are used from
// index 1 (entry 0 exists and is ignored).
//
// After GetRanges, positions 1 .. Cts of VariableID, VariableName, Maxs, Mins and Include
// describe the same plotted variable (Maxs > Mins at every position); P lists the plotted
// observations in ascending order. The pages read only these positions and change nothing.
#include <QString>

#include <array>
#include <vector>

struct StarFields {
    // The ticked variables by column (from 1), in ticking order; GetRanges resolves them, so
    // a reclassification can never make a tick stand for another variable, nor can a
    // heading that another column shares.
    std::vector<int> Order{0};
    // The plotted variables: continuous-variable numbers, names, largest and smallest values.
    std::vector<int> VariableID{0};
    std::vector<QString> VariableName{QString()};
    std::vector<double> Maxs{0.0};
    std::vector<double> Mins{0.0};
    std::vector<int> Include{0};
    int Cts = 0;
    // The plotted observations (1-based sheet rows), ascending.
    std::vector<int> P{0};
    // Positions 1 .. Cts in the order the glyph rays are drawn.
    std::vector<int> Perm{0};
    // Entry j (1 .. 20): the plotted position that drives face feature j.
    std::vector<int> ChernoffMap = std::vector<int>(21, 0);
    // Per continuous variable of the data window: the projection plot's rotation setting.
    std::vector<double> Rotation{0.0};
    // The grid of the last star drawing: columns, rows, glyphs.
    std::array<int, 3> N{};
    // The radial anchor plot's spread and turn, and their values at the last press.
    double Zoom = 0.0;
    double Rotate = 0.0;
    double OldRotate = 0.0;
    double OldZoom = 0.0;
    int SX = 0;
    int SY = 0;
};
