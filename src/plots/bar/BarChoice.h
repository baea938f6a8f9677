#pragma once
// What a redraw of the categorical plots window reads from its controls, set afresh before
// every drawing: the plotted variable and the split variable (categorical indices from 1,
// 0 for none) and the choices of the tab, as one value (BarChoice), which the drawing reads
// on whatever thread runs it; the plotted variable's level names and count the drawing
// reads from its data.
#include "plot/Colour.h"

#include <QSize>
#include <QString>

#include <vector>

namespace BarPlots {

struct Chosen {
    int VID = 0;                       // plotted variable; 0 when its name is no longer one
    int KID = 0;                       // value variable of the split table: always 0 (counts)
    int GID = 0;                       // split variable; 0 for "None" or a name not found
    std::vector<QString> G{QString()}; // level names of VID from 1, in level order (the drawing's)
    int Groups = 0;                    // number of levels of VID (the drawing's)
    QString Name;                      // the plotted variable's name, drawn as its title
    int Column = 0;                    // its column (from 1), 0 when no variable has the name
    bool Split = false;                // the "Split:" popup is not at its "None"
    QString SplitName;                 // the split variable's name
};

struct BarOptions {
    bool Horizontal = false;  // bars lie flat, levels from the bottom up
    bool Proportions = false; // the value axis reads "Proportion"
    bool Stack = false;       // segments end to end rather than side by side
};

enum class AreaShape { Bar, Square, None };

// The tabs, in the panel's order.
enum class BarTab { Bar, Area };

// What the bar chart leaves to the "Stack" box: shown only under a categorical colouring,
// and untouched when the chart stopped before it was decided.
enum class StackBoxState { Keep, Show, Hide };

// What the window's one plot keeps from one chart to the next, which a chart draws on where
// it sets nothing of its own: the frame's top, left and right edges (the right one only at the
// same size, as a cleared plot keeps it), the ranges, the colour and opacity the last chart left
// (the horizontal bars' 90% fills the vertical chart after them) and a fixed left margin.
struct CarriedState {
    QSize Size;
    int Top = 10, Left = 10, Right = 0;
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    Colour CurrentColour;
    int Opacity = 100;
    int ForceLeft = 0;
};

// Everything a drawing reads besides the data.
struct BarChoice {
    BarTab Tab = BarTab::Bar;
    Chosen Fields;
    BarOptions Options;                  // the Bar tab's
    AreaShape Shape = AreaShape::None;   // the Area tab's
    QSize Size;                          // of the canvas the plot is shown on, and its device pixel ratio
    double PixelRatio = 1.0;
    double Hue = 0.77;                   // Graphs::HueOffset as the window read it
    CarriedState Carried;                // of the window's plot as the last chart shown left it
};

} // namespace BarPlots
