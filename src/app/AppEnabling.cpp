// The application's menu enabling: the rules applied to the bar from the front data window.
#include "app/App.h"

#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/Menu.h"
#include "app/MenuEnabling.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "numerics/Arrays.h"
#include "windowkit/WhyGreyed.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QUndoStack>

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

// Counts the set flags among the first upperBound, numbering from 1. The shorter of the two bounds
// ends the loop: with upperBound 3 and five flags, the last two are not looked at.
int countSet(const std::vector<bool>& flags, int upperBound)
{
    int count = 0;
    for (int i = 1; i <= upperBound && i <= UBound(flags); ++i)
        if (flags[At(i)]) ++count;
    return count;
}

// An index outside the array, 0 included, reads as not set. The range tests come before the read,
// so callers may pass an index they have not checked.
bool flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

// Copies what the menu rules need out of the window and its model; the names leave as standard
// strings.
MenuEnabling::FrontCounts countsOf(const DataWindow& front)
{
    MenuEnabling::FrontCounts counts;
    const DataModel& data = front.Model();
    const int categorical = UBound(data.CategoricalVariable());
    counts.Categorical = countSet(data.TreatAsCategorical(), categorical);
    counts.PossiblyContinuous = countSet(data.PossiblyContinuous(), categorical);
    counts.Continuous = countSet(data.TreatAsContinuous(), UBound(data.ContinuousVariable()));
    counts.NonIndex = data.NonIndexVariables();
    counts.Observations = data.Observations();
    // The legend may not exist; it then counts as not visible.
    counts.LegendVisible = front.ColourLabels() && front.ColourLabels()->isVisible();
    counts.SelectedRows = front.SelectedRowCount();
    counts.SelectedColumns = front.SelectedColumnCount();
    counts.ConfidencePercent = front.ConfidencePercent();
    // The variables Edit > Types lists, on the side they could go; the fewest levels first
    // (a 0/1 code before a count of years), in column order among equals.
    std::vector<std::pair<int, int>> listed; // levels, categorical variable
    for (int c = 1; c <= UBound(data.Variable()); ++c) {
        const int g = data.CategoricalOfColumn(c);
        // The flag test also rejects a g below 1, so only the upper bound of Groups is left to
        // check. A variable without an entry there takes 0 levels and sorts first.
        if (flag(data.PossiblyContinuous(), g)) listed.emplace_back(g <= UBound(data.Groups()) ? data.Groups()[At(g)] : 0, g);
    }
    // Only the levels are compared, so ties keep the order they were added in: variables 1, 2, 3
    // with 12, 2, 2 levels come out as 2, 3, 1.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [levels, g] : listed) {
        const std::string name = data.CategoricalVariable()[At(g)].toStdString();
        (flag(data.TreatAsCategorical(), g) ? counts.CanBeContinuous : counts.CanBeCategorical).push_back(name);
    }
    const DataWindow::UndoOffer undo = front.UndoOffered();
    if (undo.Name) counts.UndoName = undo.Name->toStdString();
    if (const std::optional<QString> redo = front.RedoOffered()) counts.RedoName = redo->toStdString();
    counts.UndoneElsewhere = undo.Elsewhere.toStdString();
    return counts;
}

} // namespace

// Gathers the situation first, then goes over the bar twice. The rules come second, so where both
// passes reach an item, the reason from the rules stands.
void App::Event_EnableMenuItems()
{
    MenuEnabling::Situation situation;
    // Without a data window, Front stays as it was constructed.
    if (front_) situation.Front = countsOf(*front_);
    situation.ClipboardHasText = clipboard_.MayHold();
    const QMenu* colours = Bar().Submenu(QString::fromLatin1(CommandTable::kColourMenu));
    situation.ColourMenuFilled = colours && !colours->isEmpty();
    situation.RecentFilesListed = !recent_.Paths().isEmpty();
    situation.SessionWindowsOpen = SessionKeepsAny();
    // The front document window has enabled its own items: those it left greyed say so.
    const QString frontReason = QString::fromStdString(MenuEnabling::FrontWindowReason(frame_.FrontDocument() != nullptr));
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (entry.enabled.when != CommandTable::When::FrontWindow) continue;
        // The enabled state is only read here; an enabled item gets an empty reason.
        if (QAction* action = Bar().Item(QString::fromLatin1(entry.name)))
            WhyGreyed::Set(*action, action->isEnabled() ? QString() : frontReason);
    }
    for (const MenuEnabling::ItemState& state : MenuEnabling::Rules(situation)) {
        QAction* action = Bar().Item(QString::fromStdString(state.Name));
        if (!action) continue;
        WhyGreyed::Set(*action, QString::fromStdString(state.Reason));
        if (action->text() != QString::fromStdString(state.Caption)) action->setText(QString::fromStdString(state.Caption));
        // A rule without a Checked value leaves the tick alone, while a value of false clears it.
        if (state.Checked) action->setChecked(*state.Checked);
    }
}
