/*
 * Compares a data window's sheet with the typed model classified from it, and one sheet with
 * another. CheckClassification walks the live model beside its sheet, while Image copies headings,
 * cells and kinds out of a window so that CheckSame can compare two of them after the windows have
 * changed or gone. Mismatches go to Finding with a short key and a message that gives the place.
 * The model counts rows and columns from 1 and the sheet from 0, so the loops shift between the
 * two.
 */
#include "SheetChecks.h"

#include "FuzzSupport.h"

#include "model/CellNumbers.h"
#include "data/DataWindow.h"
#include "model/QtText.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <string>

namespace Fuzz {

namespace {
using Arrays::At;

// Both numbers count from 1: callers holding zero-based indexes add 1 first.
std::string Place(int row, int column) { return "row " + std::to_string(row) + ", column " + std::to_string(column); }
} // namespace

void CheckClassification(const DataWindow& window)
{
    const SheetModel& sheet = *window.Model().Sheet();
    // Comes before the early return below, so the row count is checked for an unclassified sheet
    // too.
    if (window.Model().Observations() != sheet.RowCount())
        Finding("observations", "",
                std::to_string(window.Model().Observations()) + " observations for " + std::to_string(sheet.RowCount()) + " rows");
    // A text without a single kept line leaves the sheet unclassified.
    if (UBound(window.Model().Variable()) != sheet.ColumnCount()) return;
    for (int c = 1; c <= sheet.ColumnCount(); ++c) {
        // Positions in the model's categorical and numeric arrays, counted from 1; 0 means the
        // column has no such view. A column may have both.
        const int a = window.Model().CategoricalOfColumn(c);
        const int b = window.Model().NumericOfColumn(c);
        if (a == 0 && b == 0) Finding("kindless", "", "column " + std::to_string(c) + " has no kind");
        for (int j = 1; j <= window.Model().Observations(); ++j) {
            const QString& cell = sheet.Cell(j - 1, c - 1);
            // A numeric column holds a missing-value marker as missing in both its views.
            const bool marker = b > 0 && CellNumbers::IsMissingMarker(cell);
            // In a purely categorical column a marker is ordinary text and must be kept as it
            // stands; only a column that is also numeric blanks it.
            if (a > 0 && window.Model().Categorical()[At(a)][At(j)] != (marker ? QString() : cell))
                Finding("categorical", Shape(cell), "categorical text differs from the cell at " + Place(j, c) + ": " +
                                                        Shown(cell));
            if (b == 0) continue;
            const std::optional<double> value = CellNumbers::LeadingNumber(cell);
            const bool present = window.Model().Present()[At(b)][At(j)];
            // The values are compared only once presence agrees, so *value is there to read. The
            // comparison is exact, without tolerance.
            if (present != value.has_value() || (present && window.Model().Continuous()[At(b)][At(j)] != *value))
                Finding("numeric", Shape(cell), "numeric value differs from the cell at " + Place(j, c) + ": " + Shown(cell));
        }
    }
}

SheetImage Image(const DataWindow& window, bool savedOnly)
{
    const SheetModel& sheet = *window.Model().Sheet();
    SheetImage image;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        // Skipped columns leave no gap: from here on, positions in the image may differ from the
        // sheet's.
        if (savedOnly && sheet.LeftOutOfFile(c)) continue;
        image.Headings.push_back(sheet.Heading(c));
        auto& cells = image.Columns.emplace_back();
        cells.reserve(At(sheet.RowCount()));
        for (int r = 0; r < sheet.RowCount(); ++r) cells.push_back(sheet.Cell(r, c));
        const bool categorical = window.Model().CategoricalOfColumn(c + 1) > 0;
        const bool numeric = window.Model().NumericOfColumn(c + 1) > 0;
        // A column with neither kind also comes out as 'c'.
        image.Kinds.push_back(categorical && numeric ? 'b' : numeric ? 'n' : 'c');
    }
    return image;
}

void CheckSame(const SheetImage& before, const SheetImage& after, const char* what)
{
    if (before == after) return;
    const std::string prefix = std::string(what) + ": ";
    // The key is the direction of the change: 3 columns becoming 2 gives "1", 2 becoming 3 gives
    // "0". Rows below use the same key.
    if (before.Headings.size() != after.Headings.size())
        Finding("columns", std::to_string(before.Headings.size() > after.Headings.size()),
                prefix + std::to_string(before.Headings.size()) + " columns become " + std::to_string(after.Headings.size()));
    for (std::size_t c = 0; c < before.Headings.size(); ++c) {
        const std::string column = std::to_string(c + 1);
        if (before.Headings[c] != after.Headings[c])
            Finding("heading", Shape(before.Headings[c]).substr(0, 6),
                    prefix + "heading " + column + " " + Shown(before.Headings[c]) + " becomes " + Shown(after.Headings[c]));
        if (before.Columns[c].size() != after.Columns[c].size())
            Finding("rows", std::to_string(before.Columns[c].size() > after.Columns[c].size()),
                    prefix + std::to_string(before.Columns[c].size()) + " rows become " + std::to_string(after.Columns[c].size()));
        for (std::size_t r = 0; r < before.Columns[c].size(); ++r)
            if (before.Columns[c][r] != after.Columns[c][r])
                Finding("cell", Shape(before.Columns[c][r]).substr(0, 6) + ">" + Shape(after.Columns[c][r]).substr(0, 6),
                        prefix + "cell " + Place(static_cast<int>(r) + 1, static_cast<int>(c) + 1) + " " +
                        Shown(before.Columns[c][r]) + " becomes " + Shown(after.Columns[c][r]));
        // Compared after the cells, so a changed text is reported ahead of a kind that changed
        // with it. A column going from both to numeric has the key "bn".
        if (before.Kinds[c] != after.Kinds[c])
            Finding("kind", std::string(1, before.Kinds[c]) + after.Kinds[c],
                    prefix + "column " + column + " kind " + before.Kinds[c] + " becomes " + after.Kinds[c]);
    }
}

} // namespace Fuzz
