// The colouring of the observations as the document follows it: after every change, each
// observation's colour level from the colouring variable (shades over a numeric variable's
// range, or its level's code) and the key a legend shows. The data window only shows them.
#include "document/DataDocument.h"

#include "model/GroupCounts.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <utility>

using Arrays::At;

void DataDocument::FollowColour()
{
    const int observations = model_.Observations();
    // A colouring variable that the data do not have colours nothing.
    if (model_.ColourVariable() < 0 || model_.ColourVariable() > UBound(model_.Variable())) model_.f_ColourVariable = 0;
    if (model_.ColourVariable() == 0) {
        // No levels kept from an earlier colouring: a million rows of them would stay held.
        model_.f_Colour = false;
        model_.f_ColourLevel = NumberColumn();
        colourKey_.reset();
        return;
    }
    model_.f_Colour = true;
    ColourKey key;
    key.Name = model_.Variable()[At(model_.ColourVariable())];
    // A new array, never written in place: a part taken for a drawing beside the window keeps
    // the levels it was taken with.
    std::vector<double> levels(At(observations) + 1, 0.0);
    const int d = model_.NumericOfColumn(model_.ColourVariable());
    if (d > 0 && d <= UBound(model_.TreatAsContinuous()) && model_.TreatAsContinuous()[At(d)]) {
        model_.f_Shading = key.Shading = true;
        // Read through a const column: reading never copies the values shared with the sheet.
        const NumberColumn& values = model_.Continuous()[At(d)];
        const std::vector<bool>& present = model_.Present()[At(d)];
        const int n = std::min({observations, UBound(values), UBound(present)});
        bool first = true;
        for (int j = 1; j <= n; ++j) {
            if (!present[At(j)]) continue;
            const double x = values[At(j)];
            if (first) {
                key.Minimum = key.Maximum = x;
                first = false;
            } else if (x < key.Minimum) {
                key.Minimum = x;
            } else if (x > key.Maximum) {
                key.Maximum = x;
            }
        }
        const double range = key.Maximum - key.Minimum;
        for (int j = 1; j <= n; ++j) {
            if (!present[At(j)]) levels[At(j)] = -1.0;
            else if (range > 0.0) levels[At(j)] = (values[At(j)] - key.Minimum) / range;
            else levels[At(j)] = 0.5; // every present value equal: the middle shade
        }
    } else {
        model_.f_Shading = false;
        const int c = model_.CategoricalOfColumn(model_.ColourVariable());
        // A raise can come while a change is half made (the rows there, their codes not yet
        // counted): the levels then wait for the raise that ends the change.
        const bool coded = c > 0 && c <= UBound(model_.Code()) && UBound(model_.Code()[At(c)]) >= observations;
        if (coded) {
            const auto& codes = model_.Code()[At(c)];
            for (int j = 1; j <= observations; ++j) levels[At(j)] = static_cast<double>(codes[At(j)]);
        }
        Numerics::GroupCounts(model_, coded ? c : 0, 0, key.Counts);
        if (coded && c <= UBound(model_.Group())) key.Labels = model_.Group()[At(c)].Name;
    }
    model_.f_ColourLevel = NumberColumn(std::move(levels));
    colourKey_ = std::move(key);
}
