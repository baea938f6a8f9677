#pragma once
// An array of Int32 (items Element(1..Number)) wrapped in an object.
#include "numerics/Arrays.h"

#include <vector>

class IntegerVector {
public:
    std::vector<int> Element = std::vector<int>(1, 0);

    // The upper bound of Element.
    int Number() const { return UBound(Element); }
};
