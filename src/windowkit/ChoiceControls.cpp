/*
 * Finds a popup item or tab page by the number or label it carries, and applies a stored JSON
 * object of choices to a window's controls through Taker. Each Taker method looks up one key,
 * checks the value's kind and range, and writes only if it fits. A variable or level that its
 * popup cannot select becomes a line in the unmet list. Variable must run before the Level that
 * depends on it.
 */
#include "windowkit/ChoiceControls.h"

#include "data/PopupPosition.h"
#include "model/QtText.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace WindowChoices {

bool SelectItem(QComboBox* menu, int value)
{
    for (int i = 0; i < menu->count(); ++i) {
        bool ok = false;
        // The ok test matters for value 0: an item without data also converts to 0, and only ok
        // being false keeps it from matching.
        if (menu->itemData(i).toInt(&ok) != value || !ok) continue;
        const QSignalBlocker quiet(menu);
        menu->setCurrentIndex(i);
        return true;
    }
    return false;
}

bool SelectPage(QTabWidget* panel, int value)
{
    for (int i = 0; i < panel->count(); ++i) {
        bool ok = false;
        if (panel->tabBar()->tabData(i).toInt(&ok) != value || !ok) continue;
        // Blocks the panel's own signals only; its tab bar still signals, so the page does change.
        const QSignalBlocker quiet(panel);
        panel->setCurrentIndex(i);
        return true;
    }
    return false;
}

QJsonValue Level(const QComboBox* menu)
{
    if (menu->currentIndex() < 0) return QJsonValue::Null;
    return PopupText(menu);
}

bool TakeLevel(QComboBox* menu, const QJsonValue& label)
{
    const std::optional<QString> text = TextOf(label);
    if (!text) return false;
    for (int i = 0; i < menu->count(); ++i) {
        if (!Text::Equals(PopupText(menu, i), *text)) continue;
        const QSignalBlocker quiet(menu);
        menu->setCurrentIndex(i);
        return true;
    }
    return false;
}

std::optional<double> NumberIn(const QJsonValue& value, double low, double high)
{
    if (!value.isDouble()) return std::nullopt;
    const double v = value.toDouble();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // With 0 to 1, both ends pass and 1.5 gives none.
    if (!(v >= low && v <= high)) return std::nullopt;
    return v;
}

Taker::Taker(const QJsonObject& choices, const QString& windowTitle) : choices_(choices), title_(windowTitle) {}

void Taker::NotTaken(const QString& what) { unmet_.append(WindowChoices::NotTaken(title_, what)); }

void Taker::Variable(const char* key, QComboBox* popup)
{
    const QJsonValue variable = choices_.value(QLatin1String(key));
    if (variable.isNull()) {
        // The leading item that names no variable.
        if (popup->count() > 0 && PopupPosition(popup, 0) == 0) {
            const QSignalBlocker quiet(popup);
            popup->setCurrentIndex(0);
        }
        return;
    }
    // An absent key reads as undefined, which is neither null nor an object, so it returns here
    // with the popup untouched.
    if (!variable.isObject() || TakeVariable(popup, variable)) return;
    VariableGone(variable);
}

void Taker::VariableGone(const QJsonValue& variable)
{
    const QString heading = variable.toObject().value(QStringLiteral("heading")).toString();
    // A variable object without a heading leaves nothing to name, so it adds no line.
    if (!heading.isEmpty()) NotTaken(QStringLiteral("the variable %1 is gone").arg(heading));
}

void Taker::Level(const char* key, QComboBox* popup)
{
    const QJsonValue label = choices_.value(QLatin1String(key));
    // Null, written when no level was shown, is not a string and so passes without a notice.
    if (!label.isString() || TakeLevel(popup, label)) return;
    NotTaken(QStringLiteral("the level %1 is gone").arg(label.toString()));
}

void Taker::Tick(const char* key, QAbstractButton* box)
{
    if (const std::optional<bool> tick = TickOf(choices_.value(QLatin1String(key)))) {
        const QSignalBlocker quiet(box);
        box->setChecked(*tick);
    }
}

void Taker::Flag(const char* key, bool& field)
{
    if (const std::optional<bool> tick = TickOf(choices_.value(QLatin1String(key)))) field = *tick;
}

void Taker::Number(const char* key, double& field, double low, double high)
{
    if (const std::optional<double> number = NumberIn(choices_.value(QLatin1String(key)), low, high)) field = *number;
}

void Taker::Whole(const char* key, int& field, int low, int high)
{
    if (const std::optional<int> number = WholeIn(choices_.value(QLatin1String(key)), low, high)) field = *number;
}

void Taker::Typed(const char* key, QLineEdit* field)
{
    if (const std::optional<QString> text = TextOf(choices_.value(QLatin1String(key)))) {
        const QSignalBlocker quiet(field);
        field->setText(*text);
    }
}

} // namespace WindowChoices
