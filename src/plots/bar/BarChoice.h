#pragma once
// What a redraw of the categorical plots window reads from its controls, set afresh before
// every drawing: the plotted variable and the split variable (categorical indices from 1,
// 0 for none), the plotted variable's level names and count, and the choices of the tab.
#include <QString>

#include <vector>

namespace BarPlots {

struct Chosen {
    int VID = 0;                       // plotted variable; 0 when its name is no longer one
    int KID = 0;                       // value variable of the split table: always 0 (counts)
    int GID = 0;                       // split variable; 0 for "None" or a name not found
    std::vector<QString> G{QString()}; // level names of VID from 1, in level order
    int Groups = 0;                    // number of levels of VID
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

// What the bar chart leaves to the "Stack" box: shown only under a categorical colouring,
// and untouched when the chart stopped before it was decided.
enum class StackBoxState { Keep, Show, Hide };

} // namespace BarPlots
