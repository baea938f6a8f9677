#pragma once
// A value as the report tables write it: four significant figures.
#include "numerics/StringRoutines.h"

#include <QString>

namespace Reports {

inline QString Sig(double x) { return QString::fromStdString(StringRoutines::EasySigFigs(x)); }

} // namespace Reports
