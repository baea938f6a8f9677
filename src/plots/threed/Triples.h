#pragma once
// The cases of one redraw of the trivariate plots window: the transformed X, Y and Z values
// of every row that has all three, lies in the slice and passes the three transforms, in row
// order from index 1, with each case's row.
#include "model/Extraction.h"

#include <QString>

#include <vector>

class DataModel;

namespace ThreeD {

// What the window's six popups chose: numeric variable indexes (0 for none) and transform
// names.
struct TripleChoice {
    int X = 0, Y = 0, Z = 0;
    QString XTransform, YTransform, ZTransform;
};

struct Triples : Extraction::Triples {
    int Count() const { return static_cast<int>(X.size()) - 1; }
};

Triples ExtractTriples(const DataModel& data, const TripleChoice& choice);

} // namespace ThreeD
