#pragma once
// The data window as tests drive it: what a test changes it changes as a user would, through
// the document's named edits or the window's operations that make them (a typed cell, the
// types, the colouring, the slice), then checks what follows. The model and the sheet are
// read only.
#include "common/DocumentAccess.h"
#include "data/ColumnWriter.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/SheetModel.h"

#include <QItemSelectionModel>

#include <utility>
#include <vector>

struct DataWindow::Access {
    DataWindow& w;
    const DataModel& Model() const { return w.doc_->Model(); }
    const SheetModel& Sheet() const { return w.doc_->Sheet(); }
    // File > Save is offered.
    bool SaveOffered() const { return w.doc_->SaveOffered(); }
    // The first cell typed over and typed back: the data as they were, at a new revision,
    // which a typed cell does not announce, so that a window derives again at its next
    // activation or broadcast.
    void Retype()
    {
        const QString text = Sheet().Cell(0, 0);
        Edit(0, 0, text + u'0');
        Edit(0, 0, text);
    }
    // The confidence level set as the user sets it (the change "Confidence Level"), which
    // the children follow.
    struct Confidence {
        DataWindow& w;
        void operator=(int percent) { w.SetConfidenceLevel(percent); }
    };
    Confidence ConfidenceLevel() { return {w}; }
    // Edits a cell as the sheet's editor commits it.
    bool Edit(int row, int column, const QString& text)
    {
        QAbstractItemModel& shown = *w.dataBox_->model();
        return shown.setData(shown.index(row, column), text, Qt::EditRole);
    }
    // Cell (row, column) written as text and the data classified anew at once, as every
    // column written is (a cell typed keeps the types until the next classification).
    void Write(int row, int column, const QString& text)
    {
        std::vector<QString> cells;
        for (int r = 0; r < Sheet().RowCount(); ++r) cells.push_back(r == row ? text : Sheet().Cell(r, column));
        ColumnWriter::WriteAt(w, column, cells);
    }
    // Column c (from 0) takes no edit from now on, as the program's own columns do not.
    void Refuse(int c) { DataDocument::Access{*w.doc_}.Sheet().SetEditable(c, false); }
    // Edit > Types: column c (from 1) treated as categorical, or else as numeric; false when
    // the column's type stays (already so, or a kind its cells do not allow).
    bool TreatColumnAs(int c, bool categorical)
    {
        const bool changes = w.TreatColumnAs(c, categorical);
        w.TypesChanged();
        return changes;
    }
    // The slice becomes one condition on column c (from 1): the labels inside, the others out.
    void SliceTo(int c, std::vector<QString> inside)
    {
        SliceCondition condition = w.doc_->NewSliceCondition();
        condition.Column = c;
        condition.Inside = std::move(inside);
        w.doc_->ChangeSlice({std::move(condition)});
    }
    // Adds the cells from (top, left) to (bottom, right) to the sheet's selection, as a drag
    // with Ctrl does; the first becomes the current cell.
    void Select(int top, int left, int bottom, int right)
    {
        QItemSelectionModel& selection = *w.dataBox_->selectionModel();
        selection.setCurrentIndex(Sheet().index(top, left), QItemSelectionModel::NoUpdate);
        selection.select(QItemSelection(Sheet().index(top, left), Sheet().index(bottom, right)), QItemSelectionModel::Select);
    }
};
