/*
 * Puts stored choices back into popups and tab panels, and reads a level popup's choice out. The
 * Take functions look for a matching item and, when a named one is not found, leave the control
 * alone and append a sentence to notTaken. ShowItem and ShowPage report the same failure by
 * returning false, so their caller decides what to do.
 */
#include "windowkit/WindowChoiceControls.h"

#include "data/PopupPosition.h"
#include "model/DataModel.h"
#include "model/QtText.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace WindowChoices {

namespace {

// "the <role> <rest>", or "the <rest>" without a role.
QString The(const QString& role, const QString& rest)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the role is kept as
    // text.
    return role.isEmpty() ? QStringLiteral("the ") + rest : QStringLiteral("the %1 %2").arg(role, rest);
}

} // namespace

QString VariableGone(const QString& windowTitle, const QString& role, const QString& heading)
{
    return NotTaken(windowTitle, The(role, QStringLiteral("variable %1 is gone").arg(heading)));
}

void TakeVariable(const DataModel& data, QComboBox* popup, const QJsonValue& variable, const QString& windowTitle,
                  const QString& role, QStringList& notTaken)
{
    if (variable.isUndefined()) return;
    if (variable.isNull()) {
        const QSignalBlocker quiet(popup);
        // Only a first item with both position 0 and column 0 counts as "None"; without one the
        // popup stays and nothing is reported.
        if (popup->count() > 0 && PopupPosition(popup, 0) == 0 && PopupColumn(popup, 0) == 0) popup->setCurrentIndex(0);
        return;
    }
    if (TakeVariable(popup, variable)) return;
    // A variable stored as the second "wt" cannot be chosen while two "wt" columns remain, and is
    // gone when one is left; a missing place counts as 1.
    const QString heading = HeadingOf(variable);
    // The variable may be there still, of another kind, only while the data hold as many
    // columns of its heading as its place among them.
    if (std::count(data.Variable().begin() + 1, data.Variable().end(), heading) >= AmongOf(variable).value_or(1))
        notTaken << NotTaken(windowTitle,
                             The(role, QStringLiteral("variable %1 cannot be chosen there now").arg(heading)));
    else
        notTaken << VariableGone(windowTitle, role, heading);
}

QJsonValue Level(const QComboBox* levels)
{
    // TakeLevel ignores this null, so a popup without a level is not reported later.
    if (levels->currentIndex() < 0) return QJsonValue::Null;
    return PopupText(levels);
}

void TakeLevel(QComboBox* levels, const QJsonValue& label, const QString& windowTitle, const QString& role,
               QStringList& notTaken)
{
    if (!label.isString()) return;
    for (int i = 0; i < levels->count(); ++i)
        if (Text::Equals(PopupText(levels, i), label.toString())) {
            const QSignalBlocker quiet(levels);
            levels->setCurrentIndex(i);
            return;
        }
    notTaken << NotTaken(windowTitle, The(role, QStringLiteral("level %1 is gone").arg(label.toString())));
}

bool ShowItem(QComboBox* popup, int value)
{
    const int i = popup->findData(value);
    if (i < 0) return false;
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(i);
    return true;
}

bool ShowPage(QTabWidget* panel, int value)
{
    for (int i = 0; i < panel->count(); ++i)
        if (panel->tabBar()->tabData(i).isValid() && panel->tabBar()->tabData(i).toInt() == value) {
            panel->setCurrentIndex(i);
            return true;
        }
    // A place counts only on a tab without a value: with tabs carrying 10 and 20, asking for 1
    // returns false rather than showing the second page.
    if (value < 0 || value >= panel->count() || panel->tabBar()->tabData(value).isValid()) return false;
    panel->setCurrentIndex(value);
    return true;
}

} // namespace WindowChoices
