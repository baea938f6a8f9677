#pragma once
// An array of Booleans (items Element(1..upper bound)) wrapped in an object.
#include <vector>

class BooleanVector {
public:
    std::vector<bool> Element = std::vector<bool>(1, false);
};
