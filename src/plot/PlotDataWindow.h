#pragma once
// What the plot engine needs of the windows above it, as small interfaces that those
// windows implement: the data window gives observation colours and takes row selections,
// and the window that owns a plot canvas redraws it. The plot engine includes nothing of
// the data model.
#include "plot/Colour.h"

// The colours in which a data window draws its observations.
class ObservationColourSource {
public:
    virtual ~ObservationColourSource() = default;
    // Row is the 1-based observation number, from 1 to the number of observations.
    virtual Colour ObservationColour(int row) const = 0;
};

// A data window's sheet, in which a click on a plot selects observations.
class RowSelectionTarget {
public:
    virtual ~RowSelectionTarget() = default;
    // The number of observations (rows of the sheet) now.
    virtual int ObservationCount() const = 0;
    // Deselects every row of the sheet.
    virtual void DeselectObservations() = 0;
    // Selects the sheet row of observation `row` (1 to ObservationCount) and scrolls the
    // sheet so that this row is the first visible one.
    virtual void SelectObservation(int row) = 0;
};

// The window that draws the plot of a plot canvas; the canvas asks it to redraw after a
// change of point size.
class PlotParent {
public:
    virtual ~PlotParent() = default;
    virtual void DrawPlot() = 0;
};
