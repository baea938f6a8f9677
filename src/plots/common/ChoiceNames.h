#pragma once
// The names the graph windows keep the choices of their shared popups by (WindowChoices):
// each item's place in its popup (KernelMenuItems, Numerics::TransformMenuItems) by a name
// that stays when a caption changes.
#include "windowkit/WindowChoices.h"

namespace GraphMenus {

inline constexpr WindowChoices::Named<int> kKernelNames[] = {
    {0, "uniform"}, {1, "triangle"}, {2, "epanechnikov"}, {3, "biweight"},
    {4, "triweight"}, {5, "gaussian"}, {6, "cosine"},
};

inline constexpr WindowChoices::Named<int> kTransformNames[] = {
    {0, "none"},       {1, "ln"},          {2, "log10"},  {3, "exp"},       {4, "exp10"},
    {5, "reciprocal"}, {6, "squareRoot"}, {7, "square"}, {8, "cubeRoot"}, {9, "cube"},
};

} // namespace GraphMenus
