#pragma once
// The data window's model and cells as tests change them: a test sets a flag or a cell the
// way the window's own operations would, then checks what follows from it.
#include "data/DataWindow.h"
#include "data/SheetModel.h"

struct DataWindow::Access {
    DataWindow& w;
    DataModel& Model() { return w.model_; }
    SheetModel& Sheet() { return *w.sheet_; }
};
