#pragma once
// The document's writers as its tests reach them: what an edit does to the cells, the model
// or the history, done on its own, to show it apart from the edit that does it.
#include "document/DataDocument.h"
#include "model/BuiltTable.h"

#include <memory>
#include <utility>
#include <vector>

struct DataDocument::Access {
    DataDocument& d;
    void Record(std::shared_ptr<DataEdit> edit) { d.Record(std::move(edit)); }
    void ApplyLevelOrder(int v, const std::vector<int>& newLevel, const std::vector<QString>& labels)
    {
        d.ApplyLevelOrder(v, newLevel, labels);
    }
    void TypeCell(int row, int column, const QString& text) { d.TypeCell(row, column, text); }
    void ApplySort(const std::vector<int>& rows) { d.ApplySort(rows); }
    bool TreatColumnAs(int c, bool categorical) { return d.TreatColumnAs(c, categorical); }
    void SetSliceConditions(std::vector<SliceCondition> conditions) { d.SetSliceConditions(std::move(conditions)); }
    void Slice() { d.Slice(); }
    void SetChosenOrder(int c, std::vector<QString> labels) { d.SetChosenOrder(c, std::move(labels)); }
    void TakeTable(BuiltTable table) { d.TakeTable(std::move(table)); }
    // The sheet writable, as no window holds it: a column made to refuse edits.
    SheetModel& Sheet() { return d.EditSheet(); }
};
