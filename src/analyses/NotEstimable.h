#pragma once
// The sentence both regression windows show under a fit that left terms out: a term whose
// column is a linear combination of the terms before it (the same variable twice, a level
// whose rows all dropped out, two levels of one variable multiplied) has no estimate of its
// own, so the fit leaves it out and estimates the rest, as R gives such a term NA.
#include <QString>
#include <QStringList>

class RegressionSolution;

// "x2 is not estimable and is left out of the fit." for one term, "a, b and c are ..." for
// several, the labels of the fit's aliased terms (labels[k - 1] for term k); empty when
// the fit left none out.
QString NotEstimableText(const RegressionSolution& fit, const QStringList& labels);
