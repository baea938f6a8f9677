/*
 * Passes the array's upper bound and sorting to shared helpers.
 */
#include "numerics/DoubleVector.h"

#include "numerics/Arrays.h"
#include "numerics/Sorting.h"

int DoubleVector::Number() const { return UBound(Element); }

void DoubleVector::Sort() { Numerics::OneSort(Element); }
