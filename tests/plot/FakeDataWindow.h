#pragma once
// A stand-in for the data window: observation colours from a table, and a sheet that
// records which rows were selected and scrolled to.
#include "plot/PlotDataWindow.h"

#include <vector>

class FakeDataWindow final : public ObservationColourSource, public RowSelectionTarget {
public:
    explicit FakeDataWindow(int observations) : Observations(observations) {}

    Colour ObservationColour(int row) const override
    {
        ColourQueries.push_back(row);
        return row >= 1 && row < static_cast<int>(Colours.size()) ? Colours[row] : Colour{};
    }
    int ObservationCount() const override { return Observations; }
    void DeselectObservations() override
    {
        ++Deselections;
        Selected.clear();
    }
    void SelectObservation(int row) override
    {
        Selected.push_back(row);
        TopRow = row;
    }

    int Observations;
    std::vector<Colour> Colours{Colour{}};
    mutable std::vector<int> ColourQueries;
    std::vector<int> Selected; // in selection order since the last deselection
    int Deselections = 0;
    int TopRow = 0;            // the row last scrolled to the top
};
