#include "windowkit/ChoiceTaker.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace WindowChoices {

QJsonValue Slider(const QSlider* slider, int positionsPerUnit)
{
    if (positionsPerUnit == 1) return slider->value();
    // Divided, not multiplied by a step: 5 / 100 is the double nearest 0.05, which is
    // written as 0.05.
    return slider->value() / static_cast<double>(positionsPerUnit);
}

std::optional<double> NumberIn(const QJsonValue& value, double low, double high)
{
    if (!value.isDouble()) return std::nullopt;
    const double v = value.toDouble();
    if (!(v >= low && v <= high)) return std::nullopt;
    return v;
}

Taker::Taker(const QJsonObject& choices, const QString& windowTitle, const DataModel& data, bool& allowDeriving,
             Refusals refusals)
    : choices_(choices), title_(windowTitle), data_(&data), refusals_(refusals)
{
    taking_.emplace(allowDeriving);
}

Taker::Taker(const QJsonObject& choices, const QString& windowTitle, Refusals refusals)
    : choices_(choices), title_(windowTitle), refusals_(refusals)
{
}

bool Taker::Variable(const char* key, QComboBox* popup, const QString& role)
{
    const QJsonValue variable = (*this)[key];
    if (variable.isUndefined()) return true;
    // A value of another kind than a variable's (a damaged file) names nothing.
    if (!variable.isNull() && !variable.isObject()) {
        Unfit(key);
        return false;
    }
    // Only a window of a data window has variable popups.
    if (!data_) return false;
    const qsizetype named = unmet_.size();
    TakeVariable(*data_, popup, variable, title_, role, unmet_);
    return unmet_.size() == named;
}

void Taker::VariableGone(const QJsonValue& variable, const QString& role)
{
    unmet_ << WindowChoices::VariableGone(title_, role, HeadingOf(variable));
}

void Taker::Level(const char* key, QComboBox* popup, const QString& role)
{
    const QJsonValue label = (*this)[key];
    if (!label.isUndefined() && !label.isString()) return Unfit(key);
    TakeLevel(popup, label, title_, role, unmet_);
}

void Taker::Slider(const char* key, QSlider* slider, int positionsPerUnit)
{
    if (!Has(key)) return;
    const QJsonValue value = (*this)[key];
    const double position = value.toDouble() * positionsPerUnit;
    const double whole = std::round(position);
    // A value the slider shows lies on one of its positions (to the rounding of the
    // division that wrote it) and within its range.
    if (!value.isDouble() || !(std::abs(position - whole) <= 1e-9 * std::max(1.0, std::abs(whole))) ||
        whole < slider->minimum() || whole > slider->maximum())
        return Unfit(key);
    const QSignalBlocker quiet(slider);
    slider->setValue(static_cast<int>(whole));
}

void Taker::Tick(const char* key, QAbstractButton* box)
{
    if (!Has(key)) return;
    const std::optional<bool> tick = TickOf((*this)[key]);
    // A demonstration greys a box whose tick its other choices decide.
    if (!tick || (refusals_ == Refusals::Named && !box->isEnabled() && *tick != box->isChecked())) return Unfit(key);
    const QSignalBlocker quiet(box);
    box->setChecked(*tick);
}

void Taker::Flag(const char* key, bool& field)
{
    if (!Has(key)) return;
    if (const std::optional<bool> tick = TickOf((*this)[key])) field = *tick;
    else Unfit(key);
}

void Taker::Number(const char* key, double& field, double low, double high)
{
    if (!Has(key)) return;
    if (const std::optional<double> number = NumberIn((*this)[key], low, high)) field = *number;
    else Unfit(key);
}

void Taker::Whole(const char* key, int& field, int low, int high)
{
    if (!Has(key)) return;
    if (const std::optional<int> number = WholeIn((*this)[key], low, high)) field = *number;
    else Unfit(key);
}

void Taker::Typed(const char* key, QLineEdit* field)
{
    if (!Has(key)) return;
    const std::optional<QString> text = TextOf((*this)[key]);
    if (!text) return Unfit(key);
    const QSignalBlocker quiet(field);
    field->setText(*text);
}

void Taker::Refuse(const char* key)
{
    // The value as the file holds it: a text in quotes, a number as written.
    const QByteArray written = QJsonDocument(QJsonArray{(*this)[key]}).toJson(QJsonDocument::Compact);
    const QString value = QString::fromUtf8(written.mid(1, written.size() - 2));
    unmet_ << NotTaken(title_, QStringLiteral("%1 = %2 could not be taken").arg(QLatin1String(key), value));
}

void Taker::Unfit(const char* key)
{
    if (refusals_ == Refusals::Named) Refuse(key);
}

} // namespace WindowChoices
