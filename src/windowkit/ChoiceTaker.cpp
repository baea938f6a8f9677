#include "windowkit/ChoiceTaker.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

namespace WindowChoices {

std::optional<double> NumberIn(const QJsonValue& value, double low, double high)
{
    if (!value.isDouble()) return std::nullopt;
    const double v = value.toDouble();
    if (!(v >= low && v <= high)) return std::nullopt;
    return v;
}

Taker::Taker(const QJsonObject& choices, const QString& windowTitle, const DataModel& data)
    : choices_(choices), title_(windowTitle), data_(data)
{
}

void Taker::Variable(const char* key, QComboBox* popup)
{
    const QJsonValue variable = (*this)[key];
    // A value of another kind than a variable's (a damaged file) names nothing.
    if (!variable.isNull() && !variable.isObject()) return;
    TakeVariable(data_, popup, variable, title_, QString(), unmet_);
}

void Taker::VariableGone(const QJsonValue& variable)
{
    unmet_ << WindowChoices::VariableGone(title_, QString(), HeadingOf(variable));
}

void Taker::Level(const char* key, QComboBox* popup) { TakeLevel(popup, (*this)[key], title_, QString(), unmet_); }

void Taker::Tick(const char* key, QAbstractButton* box)
{
    if (const std::optional<bool> tick = TickOf((*this)[key])) {
        const QSignalBlocker quiet(box);
        box->setChecked(*tick);
    }
}

void Taker::Flag(const char* key, bool& field)
{
    if (const std::optional<bool> tick = TickOf((*this)[key])) field = *tick;
}

void Taker::Number(const char* key, double& field, double low, double high)
{
    if (const std::optional<double> number = NumberIn((*this)[key], low, high)) field = *number;
}

void Taker::Whole(const char* key, int& field, int low, int high)
{
    if (const std::optional<int> number = WholeIn((*this)[key], low, high)) field = *number;
}

void Taker::Typed(const char* key, QLineEdit* field)
{
    if (const std::optional<QString> text = TextOf((*this)[key])) {
        const QSignalBlocker quiet(field);
        field->setText(*text);
    }
}

} // namespace WindowChoices
