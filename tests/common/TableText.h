#pragma once
// A table read from a file written out as text, every cell by its kind and its text, so
// that two readings compare whole (equal texts, equal tables) and a difference shows.
#include "model/TextImport.h"

#include <string>

namespace TableText {

inline std::string Describe(const TextImport::Table& table)
{
    std::string out = "refusal: " + table.Refusal.toStdString() + "\nstopped: " + std::to_string(table.Stopped) +
                      "\nrows: " + std::to_string(table.Rows) + " columns: " + std::to_string(table.ColumnCount) + "/" +
                      std::to_string(table.OriginalVariables) + "\n";
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        out += "[" + (c < table.Headings.size() ? table.Headings[c].toStdString() : std::string("?")) + "]";
        const CellColumn& column = table.Columns[c];
        for (int row = 0; row < column.Size(); ++row)
            out += " " + std::to_string(static_cast<int>(column.KindAt(row))) + ":" + column.Text(row).toStdString();
        out += "\n";
    }
    return out;
}

} // namespace TableText
