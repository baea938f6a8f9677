#pragma once
// What an edit's Undo puts back beside the edit's own change: the choices of the columns the
// edit may change (each column's two type flags and the order chosen for its levels), the
// colouring variable, and the slice's conditions where the edit moved them (a label gone, a
// variable no longer categorical). Taken from the document before the edit is first carried
// out; once it has been, what the edit left as it was is let go, so that a typed cell keeps
// no condition and a type change no order. The levels are never kept: they are counted
// again from the cells, the slice and the orders chosen.
#include "document/DataDocument.h"
#include "document/SliceCondition.h"

#include <QString>

#include <cstdint>
#include <vector>

class DocumentView;

class UndoSide {
public:
    // The document before the edit; columns (from 1) are those whose choices it may change.
    UndoSide(const DataDocument& doc, const std::vector<int>& columns);
    // After the edit's first doing: the choices and the conditions it left as they were are
    // let go of. Only the first call counts (a Redo changes nothing that was kept).
    void Settle(const DataDocument& doc);
    // Puts the side back once the cells are back (and classified anew, where the edit
    // classifies): the choices, the tallies, the colouring, then the slice's conditions.
    // True when the edit moved the conditions: the slice is then to be computed anew.
    bool Put(DataDocument& doc) const;
    // The columns (from 1) whose choices the edit changed, once settled.
    std::vector<int> Columns() const;
    std::int64_t Bytes() const;

private:
    // A column's type flags mean what they mean for its kind (a column that may be of both
    // kinds keeps the type chosen when classified anew): the kind goes with them, so that a
    // column whose kind the edit changed keeps its flags even where they read the same.
    struct ColumnChoice {
        int Column = 0;
        DataModel::ColumnKind Kind = DataModel::ColumnKind::Categorical;
        bool Categorical = false;
        bool Continuous = false;
        std::vector<QString> Chosen;
        bool operator==(const ColumnChoice&) const = default;
    };
    static ColumnChoice ChoiceOf(const DataDocument& doc, int c);

    std::vector<ColumnChoice> choices_;
    int colour_ = 0;
    std::vector<SliceCondition> slice_;
    bool sliceMoved_ = false;
    bool settled_ = false;
};

// After an edit is done or undone: the revision rises, the view shows the document anew
// when redraw (the sheet, the colours, the legend and every following window; else the
// following windows derive again when next in front, or when an Undo or a Redo tells them),
// and the history where it stands.
void ShowEdited(DataDocument& doc, DocumentView& view, bool redraw = true);
