/*
 * Picks the sentence shown in place of a drawing by testing the variables first, then the
 * observations, and stopping at the first shortfall.
 */
#include "plots/star/PageNeeds.h"

#include "numerics/Arrays.h"

namespace Multivariate {

namespace {

QString HowMany(int variables)
{
    switch (variables) {
    case 1: return QStringLiteral("a variable");
    case 2: return QStringLiteral("two or more variables");
    case 3: return QStringLiteral("three or more variables");
    default: return QStringLiteral("%1 or more variables").arg(variables);
    }
}

} // namespace

QString MissingSentence(const StarFields& star, PageNeeds needs)
{
    if (star.Cts < needs.Variables) {
        // A ticked variable that is not plotted takes one value, or none, where the
        // observations have the variables ticked before it.
        const bool leftOut = UBound(star.Order) > star.Cts;
        // With three variables needed, three ticked and two plotted, Order reaches 3 against Cts
        // 2, so the longer sentence explains the missing one.
        return leftOut ? QStringLiteral("Tick %1 to plot: a ticked variable with one value or none is left out.")
                             .arg(HowMany(needs.Variables))
                       : QStringLiteral("Tick %1 to plot.").arg(HowMany(needs.Variables));
    }
    const int observations = UBound(star.P);
    if (observations < 1) return QStringLiteral("No observation has a value for every ticked variable.");
    // The covariance of n observations has rank n - 1 at most, so equality fails too: four
    // variables need five observations.
    if (needs.MoreObservationsThanVariables && observations <= star.Cts)
        return QStringLiteral("This plot needs more observations with a value for every ticked variable than there "
                              "are variables.");
    return {};
}

} // namespace Multivariate
