#include "app/MenuEnabling.h"

#include "app/CommandTable.h"

namespace MenuEnabling {

namespace {

using CommandTable::When;

bool meets(const FrontCounts& front, const CommandTable::Needs& needs)
{
    return front.Continuous >= needs.Continuous && front.Categorical >= needs.Categorical &&
           front.PossiblyContinuous >= needs.PossiblyContinuous && front.NonIndex >= needs.NonIndex &&
           front.Observations >= needs.Observations && (!needs.Legend || front.LegendVisible);
}

} // namespace

std::vector<ItemState> Rules(const Situation& situation)
{
    const std::optional<FrontCounts>& front = situation.Front;
    std::vector<ItemState> states;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        bool enabled = false;
        std::string caption = entry.caption;
        switch (entry.enabled.when) {
        case When::NoRule:
        case When::Platform:
        case When::FrontWindow:
            continue;
        case When::Always:
            enabled = true;
            break;
        case When::WithData:
            enabled = front && meets(*front, entry.enabled.needs);
            break;
        case When::ClipboardHasText:
            enabled = situation.ClipboardHasText;
            break;
        case When::ColourMenuFilled:
            enabled = situation.ColourMenuFilled;
            break;
        case When::CanUndo:
        case When::CanRedo: {
            const std::optional<std::string>* name = nullptr;
            if (front) name = entry.enabled.when == When::CanUndo ? &front->UndoName : &front->RedoName;
            enabled = name && name->has_value();
            if (enabled && !(*name)->empty()) caption += " " + **name;
            break;
        }
        }
        std::optional<bool> checked;
        if (const auto* level = std::get_if<CommandTable::SetsConfidence>(&entry.does); front && level)
            checked = front->ConfidencePercent == level->Percent;
        states.push_back({entry.name, enabled, checked, caption});
    }
    return states;
}

} // namespace MenuEnabling
