#pragma once
// One numeric variable's values by observation. The classification hands the model the
// sheet column's own numbers (CellColumn keeps them from index 1 for this), so a large
// table holds each double once.
#include "model/SharedColumn.h"

using NumberColumn = SharedColumn<double>;
