/*
 * Builds one sentence naming the aliased terms of a fit, worded for one term or for several.
 */
#include "analyses/NotEstimable.h"

#include "numerics/RegressionSolution.h"

QString NotEstimableText(const RegressionSolution& fit, const QStringList& labels)
{
    QStringList left;
    // Terms count from 1 and labels from 0; a term past the labels adds an empty name.
    for (int k = 1; k <= fit.Estimate.Number(); ++k)
        if (fit.IsAliased(k)) left << (k - 1 < labels.size() ? labels[k - 1] : QString());
    if (left.isEmpty()) return {};
    if (left.size() == 1) return left.front() + QStringLiteral(" is not estimable and is left out of the fit.");
    const QString last = left.takeLast();
    return left.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last +
           QStringLiteral(" are not estimable and are left out of the fit.");
}
