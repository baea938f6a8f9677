#include "model/BuiltTable.h"

#include <utility>

std::optional<BuiltTable> BuiltTable::Build(TextImport::Table table, const Parallel::Report& progress)
{
    BuiltTable built;
    built.Sheet = std::make_unique<SheetModel>();
    built.Sheet->SetTable(std::move(table.Headings), std::move(table.Columns), table.Rows);
    built.Model.Sheet = built.Sheet.get();
    built.Model.SetObservations();
    built.Model.OriginalVariables = table.OriginalVariables;
    built.Widths = std::move(table.Widths);
    built.Classified = table.Classify;
    if (built.Classified && !built.Model.Build(progress)) return std::nullopt;
    return built;
}
