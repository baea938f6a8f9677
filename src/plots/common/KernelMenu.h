#pragma once
// The kernels a density popup offers, in menu order; "Gaussian" (item 5) is the usual choice.
#include <QStringList>

namespace GraphMenus {

QStringList KernelMenuItems();
constexpr int kGaussianKernelItem = 5;

} // namespace GraphMenus
