#include "demos/DemoChoices.h"

#include "data/PopupPosition.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace DemoChoices {

QJsonValue Slider(const QSlider* slider, int positionsPerUnit)
{
    if (positionsPerUnit == 1) return slider->value();
    // Divided, not multiplied by a step: 5 / 100 is the double nearest 0.05, which is
    // written as 0.05.
    return slider->value() / static_cast<double>(positionsPerUnit);
}

void Taker::Slider(const char* key, QSlider* slider, int positionsPerUnit)
{
    if (!Has(key)) return;
    const QJsonValue value = Value(key);
    const double position = value.toDouble() * positionsPerUnit;
    const double whole = std::round(position);
    // A value the slider shows lies on one of its positions (to the rounding of the
    // division that wrote it) and within its range.
    if (!value.isDouble() || !(std::abs(position - whole) <= 1e-9 * std::max(1.0, std::abs(whole))) ||
        whole < slider->minimum() || whole > slider->maximum()) {
        Refuse(key);
        return;
    }
    const QSignalBlocker quiet(slider);
    slider->setValue(static_cast<int>(whole));
}

void Taker::Tick(const char* key, QAbstractButton* box)
{
    if (!Has(key)) return;
    const std::optional<bool> tick = WindowChoices::TickOf(Value(key));
    if (!tick || (!box->isEnabled() && *tick != box->isChecked())) {
        Refuse(key);
        return;
    }
    const QSignalBlocker quiet(box);
    box->setChecked(*tick);
}

void Taker::Text(const char* key, QLineEdit* field)
{
    if (!Has(key)) return;
    const std::optional<QString> text = WindowChoices::TextOf(Value(key));
    if (!text) {
        Refuse(key);
        return;
    }
    const QSignalBlocker quiet(field);
    field->setText(*text);
}

void Taker::Variable(const char* key, QComboBox* popup)
{
    if (!Has(key)) return;
    const QJsonValue variable = Value(key);
    if (variable.isNull()) {
        // No variable was shown: a popup without a "None" item stays as the window chose.
        if (popup->count() > 0 && PopupPosition(popup, 0) == 0) SetIndex(popup, 0);
    } else if (!variable.isObject()) {
        Refuse(key);
    } else if (!WindowChoices::TakeVariable(popup, variable)) {
        notTaken_ << WindowChoices::NotTaken(
            title_, QStringLiteral("the variable %1 is gone").arg(WindowChoices::HeadingOf(variable)));
    }
}

void Taker::SetIndex(QTabWidget* panel, int index)
{
    // The panel's own tab bar still shows the page; the window's handler of the change is
    // what waits.
    const QSignalBlocker quiet(panel);
    panel->setCurrentIndex(index);
}

void Taker::SetIndex(QComboBox* popup, int index)
{
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(index);
}

void Taker::Refuse(const char* key)
{
    // The value as the file holds it: a text in quotes, a number as written.
    const QByteArray written = QJsonDocument(QJsonArray{Value(key)}).toJson(QJsonDocument::Compact);
    const QString value = QString::fromUtf8(written.mid(1, written.size() - 2));
    notTaken_ << WindowChoices::NotTaken(title_, QStringLiteral("%1 = %2 could not be taken").arg(QLatin1String(key), value));
}

} // namespace DemoChoices
