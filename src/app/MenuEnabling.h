#pragma once
// The application's enabling rules: from the front data window's counts (or its absence)
// and the clipboard, which data-dependent items can be chosen and which confidence level
// carries the checkmark. Plain data in, plain data out; App applies the result to the bar.
#include <optional>
#include <string>
#include <vector>

namespace MenuEnabling {

// What the rules read of the front data window.
struct FrontCounts {
    int Continuous = 0;          // numeric variables treated as continuous (C)
    int Categorical = 0;         // categorical variables treated as categorical (K)
    int PossiblyContinuous = 0;  // numeric columns that may switch type (P)
    int NonIndex = 0;            // non-identifier categorical variables (N)
    int Observations = 0;        // rows (n)
    bool LegendVisible = false;  // a colour legend exists and is on screen
    std::string ConfidenceLevel; // "90%", "95%" or "99%"
};

struct ItemState {
    std::string Name;
    bool Enabled = false;
    std::optional<bool> Checked; // set only for the confidence entries, and only with data
};

// The states in the order the rules set them.
std::vector<ItemState> Rules(const std::optional<FrontCounts>& front, bool clipboardHasText);

} // namespace MenuEnabling
