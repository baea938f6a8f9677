#pragma once
// Values frozen from R by tests/fixtures/analyses/make-categorical-reference.R, by key.
#include "FrozenValues.h"

namespace AnalysesTest {

inline double CategoricalReference(const char* key) { return Frozen("categorical-reference.txt", key); }

} // namespace AnalysesTest
