/*
 * Supplies the kernel popup's captions, whose order must stay in step with kKernelNames and
 * kGaussianKernelItem.
 */
#include "plots/common/KernelMenu.h"

namespace GraphMenus {

QStringList KernelMenuItems()
{
    return {QStringLiteral("Uniform"),   QStringLiteral("Triangle"), QStringLiteral("Epanechnikov"),
            QStringLiteral("Biweight"),  QStringLiteral("Triweight"), QStringLiteral("Gaussian"),
            QStringLiteral("Cosine")};
}

} // namespace GraphMenus
