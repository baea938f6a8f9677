#include "model/BuiltTable.h"

#include <algorithm>
#include <utility>

namespace {

// A first column headed by nothing beside named ones holds the row names R writes (write.csv
// heads them "", write.table leaves their heading out): it takes the name R's read.table
// gives them, so that it shows and can be chosen in the variable popups like any other.
void NameRowNames(std::vector<QString>& headings)
{
    if (headings.size() < 2 || !headings.front().isEmpty()) return;
    if (std::all_of(headings.begin() + 1, headings.end(), [](const QString& h) { return h.isEmpty(); })) return;
    headings.front() = QStringLiteral("row.names");
}

} // namespace

std::optional<BuiltTable> BuiltTable::Build(TextImport::Table table, const Parallel::Report& progress)
{
    BuiltTable built;
    NameRowNames(table.Headings);
    built.Sheet = std::make_unique<SheetModel>();
    built.Sheet->SetTable(std::move(table.Headings), std::move(table.Columns), table.Rows);
    built.Model.SetSheet(built.Sheet.get());
    built.Model.SetObservations();
    built.Model.SetOriginalVariables(table.OriginalVariables);
    built.Widths = std::move(table.Widths);
    built.Classified = table.Classify;
    if (built.Classified && !built.Model.Build(progress)) return std::nullopt;
    // The end is told too: the last of the work may have run on other threads within a
    // report's wait, or in columns judged by their first cells, untold, and a Cancel
    // pressed meanwhile still gives nothing.
    if (progress && !progress(1.0)) return std::nullopt;
    return built;
}
