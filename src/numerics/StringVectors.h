#pragma once
// A list of named StringVector objects: Name(i) names Vector(i), i = 1..n. The constructor
// creates no StringVector: each Vector(i) stays empty until the caller stores one.
#include "numerics/Arrays.h"
#include "numerics/StringVector.h"

#include <memory>
#include <string>
#include <vector>

class StringVectors {
public:
    explicit StringVectors(int n)
    {
        Redim(Name, n);
        Redim(Vector, n);
    }

    std::vector<std::string> Name = std::vector<std::string>(1);
    std::vector<std::shared_ptr<StringVector>> Vector = std::vector<std::shared_ptr<StringVector>>(1);
};
