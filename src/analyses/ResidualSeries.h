#pragma once
// What a regression window hands to the residuals dialog: the per-row values of its last fit
// (leverages from multiple regression only) with that fit's residual standard deviation.
#include "analyses/ResidualHandOver.h"

struct ResidualSeries : Residuals::HandOver {
    double ResidualStandardDeviation = 0.0;
};
