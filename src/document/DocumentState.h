#pragma once
// A document's own choices beside its cells, as one plain value: each column's type as
// chosen with Edit > Types and its level order chosen with Edit > Order, the slice's
// conditions, the colouring variable, the counts column and the confidence level. A session file keeps it
// beside the document's table (session/SessionManifest.h), and a document reopened from
// one takes it as its starting state, outside its history (nothing to undo).
#include "document/SliceCondition.h"

#include <QString>

#include <vector>

class DataDocument;

struct DocumentState {
    struct Column {
        // Treated as categorical (a column that can be both was made so with Edit > Types,
        // or a column of texts); false for a numeric one.
        bool Categorical = false;
        // The order of its levels the user chose, by label, from index 0; empty where none
        // was chosen.
        std::vector<QString> Order;
        bool operator==(const Column&) const = default;
    };
    // One per sheet column, from 0.
    std::vector<Column> Columns;
    // Each condition's Column counts the sheet's columns from 1.
    std::vector<SliceCondition> Slice;
    // The colouring variable's column (from 1), 0 for none.
    int Colour = 0;
    // The counts column (from 1), 0 for none (Edit > Counts).
    int Counts = 0;
    int ConfidencePercent = 95;
    bool operator==(const DocumentState&) const = default;
};

// The state of the document as it stands.
DocumentState StateOf(const DataDocument& document);

// The document, whose table was just taken, takes the state: the types where a column can
// still be both, the orders, the slice's conditions (given new names of the document's
// own), the colouring, the counts (read into the model at the next raise) and the
// confidence level. Nothing enters the history; what the views
// show follows once the caller slices and colours (DataWindow::TakeState).
void TakeState(DataDocument& document, const DocumentState& state);
