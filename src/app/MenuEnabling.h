#pragma once
// The application's enabling rules, read from the command table: from the front data
// window's counts (or its absence), the clipboard, the Edit > Colour submenu, the recent
// files and the windows a session would keep, which items can be chosen, why a greyed one
// is greyed, and which confidence level carries the checkmark. The reason is found by the
// same test that greys the item, so that the two never disagree. Plain data in, plain data
// out; App applies the result to the bar.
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
    int SelectedRows = 0;        // rows the sheet's selection names (Delete Row(s) acts on)
    int SelectedColumns = 0;     // columns it names (Delete Column(s) acts on)
    int ConfidencePercent = 95;  // the confidence level: 90, 95 or 99
    // Numeric variables of few distinct values that Edit > Types can make categorical (now
    // continuous), and those it can make continuous again (now categorical), in column order.
    std::vector<std::string> CanBeCategorical;
    std::vector<std::string> CanBeContinuous;
    // The names of the change that Undo would undo and of the one Redo would redo; none
    // when there is nothing to undo or redo.
    std::optional<std::string> UndoName;
    std::optional<std::string> RedoName;
    // Where the change that made the data is undone, when not here (a sample drawn from
    // data changed since); empty otherwise.
    std::string UndoneElsewhere;
};

// Everything the rules read.
struct Situation {
    std::optional<FrontCounts> Front; // none without a front data window
    bool ClipboardHasText = false;
    bool ColourMenuFilled = false; // the Edit > Colour submenu holds items
    bool RecentFilesListed = false; // File > Open Recent holds files
    bool SessionWindowsOpen = false; // a window a session keeps is open (App::SessionKeepsAny)
};

struct ItemState {
    std::string Name;
    bool Enabled = false;
    std::optional<bool> Checked; // set only for the confidence entries, and only with data
    std::string Caption;         // the item's text: the table's, or Undo and Redo with the change's name
    // Why the item is greyed, and what would make it available: shown as its tooltip and in
    // the status bar. Empty while it is enabled.
    std::string Reason;
};

// The states of every entry that the application enables, in the order of the bar; the
// front document window enables its own items, and the platform's quit item stays on.
std::vector<ItemState> Rules(const Situation& situation);

// Why an item that the front document window enables for itself is greyed: `anyWindow`
// tells whether there is a front window at all.
std::string FrontWindowReason(bool anyWindow);

} // namespace MenuEnabling
