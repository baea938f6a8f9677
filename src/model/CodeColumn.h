#pragma once
// One categorical variable's level codes by observation (0: no level, an empty cell or an
// observation sliced out), shared between the model and its parts until one writes.
#include "model/SharedColumn.h"

using CodeColumn = SharedColumn<int>;
