// The application's menu enabling: the rules applied to the bar from the front data window.
#include "app/App.h"

#include "app/Menu.h"
#include "app/MenuEnabling.h"
#include "data/DataWindow.h"
#include "data/LabelWindow.h"
#include "numerics/Arrays.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>

using Arrays::At;

namespace {

int countSet(const std::vector<bool>& flags, int upperBound)
{
    int count = 0;
    for (int i = 1; i <= upperBound && i <= UBound(flags); ++i)
        if (flags[At(i)]) ++count;
    return count;
}

MenuEnabling::FrontCounts countsOf(const DataWindow& front)
{
    MenuEnabling::FrontCounts counts;
    const DataModel& data = front.Model();
    const int categorical = UBound(data.CategoricalVariable);
    counts.Categorical = countSet(data.TreatAsCategorical, categorical);
    counts.PossiblyContinuous = countSet(data.PossiblyContinuous, categorical);
    counts.Continuous = countSet(data.TreatAsContinuous, UBound(data.ContinuousVariable));
    counts.NonIndex = data.NonIndexVariables;
    counts.Observations = data.Observations;
    counts.LegendVisible = front.ColourLabels() && front.ColourLabels()->isVisible();
    counts.ConfidencePercent = front.ConfidencePercent();
    const QUndoStack& history = front.UndoStack();
    if (history.canUndo()) counts.UndoName = history.undoText().toStdString();
    if (history.canRedo()) counts.RedoName = history.redoText().toStdString();
    return counts;
}

bool clipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

void App::Event_EnableMenuItems()
{
    MenuEnabling::Situation situation;
    if (front_) situation.Front = countsOf(*front_);
    situation.ClipboardHasText = clipboardHasText();
    const QMenu* colours = Bar().Submenu(QString::fromLatin1(CommandTable::kColourMenu));
    situation.ColourMenuFilled = colours && !colours->isEmpty();
    for (const MenuEnabling::ItemState& state : MenuEnabling::Rules(situation)) {
        QAction* action = Bar().Item(QString::fromStdString(state.Name));
        if (!action) continue;
        action->setEnabled(state.Enabled);
        if (action->text() != QString::fromStdString(state.Caption)) action->setText(QString::fromStdString(state.Caption));
        if (state.Checked) action->setChecked(*state.Checked);
    }
}
