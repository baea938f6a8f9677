#pragma once
// A table given as rows with a count each, as two plain models: the rows once with their
// counts (DataModel::SetCount), and the rows each repeated its count times, a row counted 0
// left out: what every counted figure must equal.
#include "PlainData.h"

#include "windowkit/ReportTable.h"

#include <memory>
#include <vector>

namespace ModelTest {

struct CountedRow {
    QString Cells; // TAB-delimited
    int Count = 1;
};

struct CountedAndExpanded {
    std::unique_ptr<PlainData> Counted;
    std::unique_ptr<PlainData> Expanded;
};

inline CountedAndExpanded CountedTable(const QString& headings, const std::vector<CountedRow>& rows)
{
    QString once = headings;
    QString repeated = headings;
    std::vector<double> counts{0.0};
    for (const CountedRow& row : rows) {
        once += u'\n' + row.Cells;
        for (int i = 0; i < row.Count; ++i) repeated += u'\n' + row.Cells;
        counts.push_back(row.Count);
    }
    CountedAndExpanded tables{Load(once), Load(repeated)};
    tables.Counted->SetCount(NumberColumn(std::move(counts)));
    tables.Counted->GetGroups();
    return tables;
}

// Every cell of a report table, row by row.
inline std::vector<QString> CellTexts(const ReportTable& table)
{
    std::vector<QString> cells;
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.CellsInRow(r); ++c) cells.push_back(table.Text(r, c));
    return cells;
}

} // namespace ModelTest
