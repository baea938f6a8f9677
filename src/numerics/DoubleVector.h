#pragma once
// An array of doubles (items Element(1..Number)) wrapped in an object.
#include <vector>

class DoubleVector {
public:
    std::vector<double> Element = std::vector<double>(1, 0.0);

    // The upper bound of Element.
    int Number() const;
    // Sorts the items ascending in place; element 0 is not moved.
    void Sort();
};
