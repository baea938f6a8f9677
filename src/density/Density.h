#pragma once
// Density estimation: Fourier transforms, kernel density estimates in one and two dimensions,
// kernel-weighted averages and lifetime densities. No Qt, no data model.
#include "density/Density2D.h"
#include "density/DensityEstimates.h"
#include "density/FourierTransform.h"
#include "density/Grid.h"
#include "density/KernelAverages1D.h"
#include "density/KernelAverages2D.h"
#include "density/Kernels.h"
#include "density/LifetimeDensities.h"
#include "density/ObservationLevels.h"
