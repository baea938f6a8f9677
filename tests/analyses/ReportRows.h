#pragma once
// A report table as text rows, the way the table tests compare it.
#include "windowkit/ReportTable.h"

#include <optional>
#include <string>
#include <vector>

namespace AnalysesTest {

// Every row of the table, its first `columns` cells joined by "|" (each row's own cells when
// no count is given).
inline std::vector<std::string> JoinedRows(const ReportTable& table, std::optional<int> columns = std::nullopt)
{
    std::vector<std::string> rows;
    for (int r = 0; r < table.RowCount(); ++r) {
        const int count = columns.value_or(table.CellsInRow(r));
        QString row;
        for (int c = 0; c < count; ++c) row += (c ? QStringLiteral("|") : QString()) + table.Text(r, c);
        rows.push_back(row.toStdString());
    }
    return rows;
}

} // namespace AnalysesTest
