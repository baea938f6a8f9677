#pragma once
// One condition of a document's slice: a categorical variable, kept by its column, and the
// labels it keeps inside. An observation is inside the slice when every condition keeps
// its label (a missing label is never kept). A condition that keeps every label keeps the
// labels that edits add later too; one that leaves any label out leaves a new label out
// as well, until the user ticks it. Plain data: the document holds the list, the slice
// windows show it and the history keeps it before and after a change.
#include <QString>

#include <vector>

struct SliceCondition {
    // The condition's name in its document, which no other condition there takes: the slice
    // window showing it, closed and opened again by Undo, finds it by this.
    int Id = 0;
    // The column of the categorical variable (from 1); 0 when the data have none, which
    // leaves every observation out.
    int Column = 0;
    // Every label inside, those an edit adds later too.
    bool Every = false;
    // Otherwise the labels inside, in the order the user ticked them; the others are out.
    std::vector<QString> Inside;
    bool operator==(const SliceCondition&) const = default;
};
