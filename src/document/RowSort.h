#pragma once
// A sort of a document's rows as a step that reads only what it holds, so that it can run
// beside the windows: snapshots of the sheet's columns (CellColumn::Snapshot: the kinds
// copied, numbers, codes and texts shared) and a part of the model holding every variable
// (shared copy on write), with either the column to sort by or the order to put the rows in
// (an Undo or a Redo). Run finds the order where it must, moves every column and every
// array by observation to it, and counts the levels again, since levels of equal counts
// stand by the rows' order. The document makes it, runs it here or hands it to a view, and
// takes its result in one go (DataDocument::LandSort) while the sheet and the model still
// hold what it was taken from (Fits).
#include "model/CellColumn.h"
#include "model/DataModel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SheetModel;

// The order of a sort by sheet column (from 0): new row i holds the row that was rows[i]
// (from 0); rows of the sheet beyond the model's observations stay. texts: the column is
// compared as texts (its categorical view), else as numbers, a missing one after every
// present one; equal rows keep their order. A column the model lists under neither kind
// does not move.
std::vector<int> SortedRows(const DataModel& model, int sheetRows, int column, bool texts, bool descending);

class RowSort {
public:
    // The sort by a sheet column (from 0).
    struct By {
        int Column = 0;
        bool Descending = false;
    };

    // Taken on the thread that owns sheet and model: by a column, or to the order given (new
    // row i holds the row that was order[i], from 0).
    RowSort(const SheetModel& sheet, const DataModel& model, By by);
    RowSort(const SheetModel& sheet, const DataModel& model, std::vector<int> order);
    // The same sort taken afresh from sheet and model as they are now.
    std::shared_ptr<RowSort> Again(const SheetModel& sheet, const DataModel& model) const;

    // The cells the sort moves: rows times columns.
    double Cells() const;
    // Sorts; tell hears the part done (0 to 1). False when stopped before the end.
    bool Run(const std::atomic<bool>& stop, const std::function<void(double)>& tell = {});
    // Whether sheet and model still hold the arrays this sort was taken from.
    bool Fits(const SheetModel& sheet, const DataModel& model) const;
    // The sort is no longer wanted: Run ends at its next look.
    void Stop() { stopped_.store(true, std::memory_order_relaxed); }

    // Once run: the order, the sheet's columns moved, and the part, moved and levelled.
    const std::vector<int>& Order() const { return order_; }
    std::vector<CellColumn>& Columns() { return columns_; }
    DataModel& Part() { return part_; }

private:
    RowSort(const SheetModel& sheet, const DataModel& model);

    std::optional<By> by_;
    bool byTexts_ = false;
    int sheetRows_ = 0;
    int observations_ = 0;
    std::vector<int> order_;
    std::vector<CellColumn> columns_;
    DataModel part_;
    DataModel::SheetShares shared_;
    // The arrays taken, as their holders had them: the sheet's numbers and codes by column,
    // the model's values by numeric variable and codes by categorical variable.
    std::vector<std::shared_ptr<std::vector<double>>> sheetNumbers_;
    std::vector<std::shared_ptr<std::vector<std::uint32_t>>> sheetCodes_;
    std::vector<NumberColumn> values_;
    std::vector<CategoricalColumn> categoricals_;
    std::atomic<bool> stopped_{false};
};
