#include "plots/threed/Triples.h"

#include "data/Extraction.h"

namespace ThreeD {

Triples ExtractTriples(DataModel& data, const TripleChoice& choice)
{
    Triples cases;
    Numerics::NumericalDataTri(data, choice.X, choice.Y, choice.Z, cases.X, cases.Y, cases.Z, choice.XTransform,
                               choice.YTransform, choice.ZTransform);
    return cases;
}

} // namespace ThreeD
