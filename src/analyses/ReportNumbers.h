#pragma once
// A value as the report tables write it: four significant figures; a P value as their P
// columns write it ("<0.0001" below 0.0001); a whole number without decimals.
#include "numerics/StringRoutines.h"

#include <QString>

namespace Reports {

inline QString Sig(double x) { return QString::fromStdString(StringRoutines::EasySigFigs(x)); }
inline QString PTable(double p) { return QString::fromStdString(Numerics::PValueTable(p)); }
// A count of observations or degrees of freedom, without decimals.
inline QString Whole(double x) { return QString::fromStdString(StringRoutines::WholeNumber(x)); }

} // namespace Reports
