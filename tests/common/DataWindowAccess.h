#pragma once
// The data window's model, cells and flags as tests change them: a test sets a flag or a cell the
// way the window's own operations would, then checks what follows from it.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/SheetModel.h"

#include <QItemSelectionModel>

struct DataWindow::Access {
    DataWindow& w;
    // A test that writes the model as an edit would raises the revision as the edit does.
    DataModel& Model()
    {
        w.doc_.Raise();
        return w.model_;
    }
    SheetModel& Sheet() { return *w.sheet_; }
    bool& DataHasChanged() { return w.dataHasChanged_; }
    // The confidence level set as the window keeps it, without telling the children.
    struct Confidence {
        DataWindow& w;
        void operator=(int percent) { w.doc_.SetConfidencePercent(percent); }
    };
    Confidence ConfidenceLevel() { return {w}; }
    // Edits a cell as the sheet's editor commits it.
    void Edit(int row, int column, const QString& text) { Sheet().setData(Sheet().index(row, column), text, Qt::EditRole); }
    // Adds the cells from (top, left) to (bottom, right) to the sheet's selection, as a drag
    // with Ctrl does; the first becomes the current cell.
    void Select(int top, int left, int bottom, int right)
    {
        QItemSelectionModel& selection = *w.dataBox_->selectionModel();
        selection.setCurrentIndex(Sheet().index(top, left), QItemSelectionModel::NoUpdate);
        selection.select(QItemSelection(Sheet().index(top, left), Sheet().index(bottom, right)), QItemSelectionModel::Select);
    }
};
