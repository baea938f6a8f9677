#pragma once
// A table as the reader gave it (TextImport) made into the cells of a sheet and the model
// classified from them, before any window holds them. Building them is a large part of
// opening a large file, so it tells its progress and can be stopped; and since nothing else
// can reach the cells or the model until a window takes them whole (DataWindow::TakeTable),
// the events processed meanwhile never meet them half built, and a stopped building leaves
// nothing behind. A column of row names under an empty heading is named "row.names".
#include "model/DataModel.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include "numerics/Parallel.h"

#include <memory>
#include <optional>

struct BuiltTable {
    std::unique_ptr<SheetModel> Sheet;
    // Built from Sheet (its Sheet points there).
    DataModel Model;
    QString Widths;
    // The table held something to classify: the model is classified and levelled.
    bool Classified = false;

    // progress hears the part done (0 to 1) on the calling thread, the end (1) always; false
    // from it stops the building: nothing is given and all is let go.
    static std::optional<BuiltTable> Build(TextImport::Table table, const Parallel::Report& progress = {});
};
