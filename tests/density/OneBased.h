#pragma once
// An array used from index 1: the values with an element 0 in front.
#include <vector>

inline std::vector<double> OneBased(std::vector<double> values, double elementZero = 0)
{
    values.insert(values.begin(), elementZero);
    return values;
}
