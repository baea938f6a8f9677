/*
 * Hands the window's chosen variables and transforms to the extraction and wraps its result as
 * this namespace's Triples.
 */
#include "plots/threed/Triples.h"

#include "model/Extraction.h"

namespace ThreeD {

Triples ExtractTriples(const DataModel& data, const TripleChoice& choice)
{
    return Triples{Extraction::NumericalTri(data, choice.X, choice.Y, choice.Z, choice.XTransform, choice.YTransform,
                                            choice.ZTransform)};
}

} // namespace ThreeD
