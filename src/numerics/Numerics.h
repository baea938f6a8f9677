#pragma once
// The Numerics module: free functions of the numerical library, grouped by topic.
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/DiscreteDistributions.h"
#include "numerics/Fits.h"
#include "numerics/KolmogorovSmirnov.h"
#include "numerics/NormalDistribution.h"
#include "numerics/RandomVariates.h"
#include "numerics/RankDistributions.h"
#include "numerics/Ranks.h"
#include "numerics/Sorting.h"
#include "numerics/StudentizedRange.h"
