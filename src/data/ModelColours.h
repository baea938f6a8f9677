#pragma once
// The colour each observation is drawn in, from a data model alone: the data window's sheet
// and every plot read it through here, so a plot drawn beside its window from a part of the
// model (DataModel::Part, holding the observations) colours its points as the window would.
#include "plot/Colour.h"
#include "plot/PlotDataWindow.h"

class DataModel;

// Observation j's colour (j from 1): black, or with a colouring its level's group colour or
// its shade; very light outside the slice. Black for an observation the model does not hold.
// The group colours take the hue in effect on the calling thread (Graphs::HueInEffect).
Colour ObservationColourOf(const DataModel& model, int j);

// The colours of a model, for a plot drawn without its data window (PlotClass::DataSet). It
// reads the model it was given, which must outlive it.
class ModelColours final : public ObservationColourSource {
public:
    explicit ModelColours(const DataModel& model) : model_(model) {}
    Colour ObservationColour(int row) const override { return ObservationColourOf(model_, row); }

private:
    const DataModel& model_;
};
