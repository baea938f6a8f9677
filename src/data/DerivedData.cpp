// The commands that derive new data from a sheet: the observation-number column, the
// lag-1 differences of the continuous variables and the copy of a slice's rows.
#include "model/CellNumbers.h"
#include "data/ColumnWriter.h"
#include "data/CutWindow.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "data/NamingWindow.h"
#include "model/SheetModel.h"

#include "numerics/Arrays.h"

#include <QComboBox>

namespace {

// Row and column count from 0. A cell that does not begin with a number counts as 0.
double CellValue(const SheetModel& sheet, int row, int column)
{
    return CellNumbers::LeadingNumber(sheet.Cell(row, column)).value_or(0.0);
}

} // namespace

bool DataWindow::_EditObservation_Action()
{
    // The name has to be set before Append makes the edit that takes it.
    NameNextEdit(QStringLiteral("Observation Numbers"));
    std::vector<QString> cells;
    for (int i = 1; i <= model_->Observations(); ++i) cells.push_back(QString::number(i));
    ColumnWriter::Append(*this, QStringLiteral("Observation"), cells);
    return false;
}

bool DataWindow::_EditName_Action()
{
    AppServices::Current().ShowDocumentWindow(new NamingWindow(*this));
    return false;
}

// Each continuous variable gives a column of each row less the row before it: 3, 5, 4 becomes 2,
// -1, one cell fewer than the sheet has rows.
bool DataWindow::_EditDifferences_Action()
{
    const int n = sheet_->RowCount();
    std::vector<QString> headings;
    std::vector<std::vector<QString>> columns;
    // Variables count from 1 and sheet columns from 0, hence j - 1 wherever the sheet is read.
    for (int j = 1; j <= UBound(model_->Variable()); ++j) {
        if (!model_->IsContinuous(model_->Variable()[static_cast<std::size_t>(j)])) continue;
        std::vector<QString> cells;
        for (int k = 1; k < n; ++k) {
            const double later = CellValue(*sheet_, k, j - 1), earlier = CellValue(*sheet_, k - 1, j - 1);
            cells.push_back(ColumnWriter::SumText(later - earlier, later, earlier));
        }
        headings.push_back(sheet_->Heading(j - 1));
        columns.push_back(std::move(cells));
    }
    // Without a continuous variable the new sheet has no columns, so it is given no rows either.
    const int rows = columns.empty() ? 0 : n - 1;
    // No column of the differences edits in place: they are the program's.
    Open(DataDocument::FromCells(std::move(headings), columns, rows, 0), dataBox_->ColumnWidths(),
         QStringLiteral("Differences ") + windowTitle());
    return false;
}

// Copies the rows whose level of this window's variable is included into a new data window, with
// every column of the sheet. Other slice conditions are not consulted here.
void CutWindow::PushButton1_Action()
{
    SliceHost* source = DataSet;
    // The link to the data can be null, and then there is nothing to copy.
    if (!source) return;
    const DataModel& data = source->Doc().Model();
    const int v = Variable();
    const SheetModel& sheet = *data.Sheet();
    std::vector<QString> headings;
    std::vector<std::vector<QString>> columns(static_cast<std::size_t>(sheet.ColumnCount()));
    for (int c = 0; c < sheet.ColumnCount(); ++c) headings.push_back(sheet.Heading(c));
    int rows = 0;
    // With no variable chosen (v not above 0) no row is copied, and the new window opens with the
    // headings alone.
    for (int j = 1; v > 0 && j <= data.Observations(); ++j) {
        // Categorical is indexed by variable and then by observation, both from 1; observation 1
        // is sheet row 0, so the cells below come from j - 1.
        if (!IncludeCase(data.Categorical()[static_cast<std::size_t>(v)][static_cast<std::size_t>(j)])) continue;
        for (int c = 0; c < sheet.ColumnCount(); ++c) columns[static_cast<std::size_t>(c)].push_back(sheet.Cell(j - 1, c));
        ++rows;
    }
    ColumnWriter::OpenDataWindow(std::move(headings), columns, rows, source->ColumnWidths(),
                                 QStringLiteral("Slice from ") + source->SliceWidget().windowTitle(), data.OriginalVariables());
}
