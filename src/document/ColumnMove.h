#pragma once
// Columns inserted or deleted, as a window that holds a variable by its column follows them:
// every column that stays is found at its new place, and a choice left on a column that went
// waits, marked with the change that took it away, until the Undo of that change puts the
// column back where it stood.
#include <cstdint>
#include <vector>

struct ColumnMove {
    // The column (from 1) in the sheet after the move of each column (from 1; entry 0 is
    // unused) of the sheet before it; 0 for a column that went.
    std::vector<int> To{0};
    // The change that moved them.
    std::uintptr_t Change = 0;
    // True when the move puts back the columns that Change took away, each at the place it
    // had when it went.
    bool Restores = false;

    // The new place of column c (from 1); 0 when it went or is out of range.
    int Of(int c) const { return c >= 1 && c < static_cast<int>(To.size()) ? To[static_cast<std::size_t>(c)] : 0; }
};
