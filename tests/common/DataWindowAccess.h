#pragma once
// The data window's model, cells and flags as tests change them: a test sets a flag or a cell the
// way the window's own operations would, then checks what follows from it.
#include "data/DataWindow.h"
#include "model/SheetModel.h"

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
};
