/*
 * Turns a snapshot of the application's situation into one state per table entry whose enabling is
 * decided here. Rules walks the command table and builds a reason text for each entry, and an
 * entry is enabled exactly when that text stays empty. Entries that need data pass the front
 * window's counts to Shortfall, which words the first unmet need with the help of NameList and
 * Some. Nothing is kept between calls, so a change in the situation shows only after Rules runs
 * again.
 */
#include "app/MenuEnabling.h"

#include "app/CommandTable.h"

#include <algorithm>
#include <string>

namespace MenuEnabling {

namespace {

using CommandTable::When;

// "a", "a and b", "a, b and c", "a, b, c and 2 more": the names a reason suggests.
std::string NameList(const std::vector<std::string>& names)
{
    constexpr std::size_t kNamed = 3;
    const std::size_t named = std::min(names.size(), kNamed);
    std::string list;
    for (std::size_t i = 0; i < named; ++i) {
        // The last name is joined with "and" only when every name is listed. Two names give "a and
        // b"; with five, the third name still takes a comma, because the closing "and" belongs to
        // the count added below.
        if (i > 0) list += i + 1 == named && names.size() <= kNamed ? " and " : ", ";
        list += names[i];
    }
    // The test also keeps the unsigned subtraction from wrapping: five names give 5 - 3, "and 2
    // more".
    if (names.size() > kNamed) list += " and " + std::to_string(names.size() - kNamed) + " more";
    return list;
}

// "a categorical variable", "2 categorical variables".
std::string Some(int count, const char* kind)
{
    // The article is fixed as "a", so a kind must begin with a consonant sound, as "continuous"
    // and "categorical" do.
    return count == 1 ? std::string("a ") + kind + " variable" : std::to_string(count) + " " + kind + " variables";
}

// Why a front data window with these counts falls short of the needs; empty when it meets
// them. The first need it falls short of is named, with what would meet it where the
// program can do that itself.
std::string Shortfall(const FrontCounts& front, const CommandTable::Needs& needs)
{
    // The order of the tests decides which reason is shown when several needs are unmet: rows
    // first, then variables, then the selection and the legend.
    if (front.Observations < needs.Observations) return "Needs observations: the data set has no rows";
    if (front.Continuous < needs.Continuous) {
        std::string reason = "Needs " + Some(needs.Continuous, "continuous");
        if (!front.CanBeContinuous.empty())
            reason += ": Edit > Types can make " + NameList(front.CanBeContinuous) + " continuous";
        return reason;
    }
    // Two needs share this message, so the larger number is named: with NonIndex 1 and Categorical
    // 2 needed, it asks for "2 categorical variables".
    if (front.NonIndex < needs.NonIndex || front.Categorical < needs.Categorical) {
        std::string reason = "Needs " + Some(std::max(needs.NonIndex, needs.Categorical), "categorical");
        // The note on identifiers is added only when some categorical variables were left out of
        // NonIndex. With Categorical 1, NonIndex 0 and a need of one NonIndex, it explains why the
        // variable the user can see does not count.
        if (front.NonIndex < needs.NonIndex && front.Categorical > front.NonIndex)
            reason += " (a text variable with a different value in nearly every row is an identifier, not a category)";
        if (!front.CanBeCategorical.empty())
            reason += ": Edit > Types can make " + NameList(front.CanBeCategorical) + " categorical";
        return reason;
    }
    if (front.PossiblyContinuous < needs.PossiblyContinuous)
        return "Needs a numeric variable with few distinct values (at most one per five rows) to change";
    if (front.SelectedRows < needs.SelectedRows)
        return "Needs rows selected in the sheet: click a row's number, or a cell in each row to delete";
    if (front.SelectedColumns < needs.SelectedColumns)
        return "Needs a column selected in the sheet: Ctrl+click its heading, or click a cell in each column to delete";
    if (needs.Legend && !front.LegendVisible) return "Needs the colour legend shown: choose a variable in Edit > Colour";
    return {};
}

// A name shown as it reads in a menu item: an ampersand (a heading "R&D" that a change
// names) is doubled, so that it is shown rather than taken for the item's shortcut mark.
std::string Unmarked(const std::string& name)
{
    std::string shown;
    // Going byte by byte is enough for UTF-8, where no multi-byte character contains the byte of
    // an ampersand. "R&D" becomes "R&&D".
    for (char c : name) {
        shown += c;
        if (c == '&') shown += '&';
    }
    return shown;
}

constexpr const char* kNoData = "Needs a data set: open one with File > Open";

} // namespace

std::vector<ItemState> Rules(const Situation& situation)
{
    const std::optional<FrontCounts>& front = situation.Front;
    std::vector<ItemState> states;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        std::string reason;
        std::string caption = entry.caption;
        // A case that continues leaves the loop's round at once, so its entry gets no state at
        // all; a case that breaks goes on to the push below, enabled if it set no reason.
        switch (entry.enabled.when) {
        case When::NoRule:
        case When::Platform:
        case When::FrontWindow:
            continue;
        case When::Always:
            break;
        case When::WithData:
            reason = front ? Shortfall(*front, entry.enabled.needs) : kNoData;
            break;
        case When::ClipboardHasText:
            if (!situation.ClipboardHasText) reason = "The clipboard holds no text to paste";
            break;
        case When::ColourMenuFilled:
            if (!situation.ColourMenuFilled) reason = front ? "The data set has no variable to colour by" : kNoData;
            break;
        case When::RecentFiles:
            if (!situation.RecentFilesListed) reason = "No file has been opened or saved yet";
            break;
        case When::SessionWindows:
            if (!situation.SessionWindowsOpen)
                reason = "Needs a window to keep: open a data set with File > Open, or a demonstration from Learn";
            break;
        case When::CanUndo:
        case When::CanRedo: {
            const bool undo = entry.enabled.when == When::CanUndo;
            // Three outcomes are told apart: a null pointer (no front window) and an empty
            // optional (no change) both grey the item, while a change with an empty name enables
            // it under the table's plain caption.
            const std::optional<std::string>* name = nullptr;
            if (front) name = undo ? &front->UndoName : &front->RedoName;
            if (!name || !name->has_value())
                reason = undo ? (front && !front->UndoneElsewhere.empty() ? front->UndoneElsewhere : "There is no change to undo")
                              : "There is no change to redo";
            else if (!(*name)->empty())
                caption += " " + Unmarked(**name);
            break;
        }
        }
        // Stays unset for entries that set no confidence level and when there is no front window.
        // With the level at 95, the entry for 95 gets true and those for other levels get false.
        std::optional<bool> checked;
        if (const auto* level = std::get_if<CommandTable::SetsConfidence>(&entry.does); front && level)
            checked = front->ConfidencePercent == level->Percent;
        // Read before the next line moves the reason away.
        const bool enabled = reason.empty();
        states.push_back({entry.name, enabled, checked, caption, std::move(reason)});
    }
    return states;
}

std::string FrontWindowReason(bool anyWindow)
{
    return anyWindow ? "The front window does not offer this command" : "Needs an open window";
}

} // namespace MenuEnabling
