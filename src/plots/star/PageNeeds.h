#pragma once
// What a page of the multivariate plots window needs of the ticked variables to draw, and
// the sentence it shows in place of a drawing when they do not give it: a window that opens
// with nothing ticked says what to do rather than stand blank.
#include "plots/star/StarFields.h"

#include <QString>

namespace Multivariate {

struct PageNeeds {
    int Variables = 1; // the fewest plotted variables: 2 for a matrix or a radial plot, 3 for a glyph
    // More plotted observations than variables (a covariance to invert), else one at least.
    bool MoreObservationsThanVariables = false;
};

// The sentence in place of the page's drawing, from the fields as GetRanges left them
// (Order ticked, Cts plotted, P observed); empty when the page can draw.
QString MissingSentence(const StarFields& star, PageNeeds needs);

} // namespace Multivariate
