#pragma once
// How a demonstration writes its choices and takes them back (windowkit/WindowChoices.h): a
// slider by the value it shows, a check box by its tick, a field by its text as typed, a tab
// panel or a popup by the name of its value (Choices.h), a popup of numbers by its number.
//
// The Taker sets each control without raising its signals. A demonstration has no
// derivation of its caller: it then shows what its controls hold once; a window of a data
// window (the law of large numbers, the sampling sheet) leaves that to its caller's
// derivation. A value that is absent leaves its control as it is; a value the control cannot
// take (of another kind, out of its range, a name it lacks, a variable gone) leaves it too
// and is named in the list of choices not taken.
#include "demos/Choices.h"
#include "windowkit/WindowChoices.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <array>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSlider;
class QTabWidget;

namespace DemoChoices {

// A slider's value as it shows it: its position over the positions in one unit (100 for a
// probability that moves by 0.01).
QJsonValue Slider(const QSlider* slider, int positionsPerUnit = 1);

// The name of the value at the control's index in the table; null when it shows none.
template <class Value, std::size_t N>
QJsonValue Named(const std::array<Choices::Captioned<Value>, N>& table, int index)
{
    const std::optional<Value> item = Choices::ItemAt(table, index);
    if (!item) return QJsonValue::Null;
    return WindowChoices::NameOf(table, *item);
}

// A popup of numbers by the number it shows; null when it shows none.
template <std::size_t N>
QJsonValue Number(const std::array<int, N>& numbers, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N) return QJsonValue::Null;
    return numbers[static_cast<std::size_t>(index)];
}

class Taker {
public:
    Taker(const QJsonObject& choices, QString windowTitle) : choices_(choices), title_(std::move(windowTitle)) {}

    // Each takes the value of its key, when present, into its control.
    void Slider(const char* key, QSlider* slider, int positionsPerUnit = 1);
    void Tick(const char* key, QAbstractButton* box);
    void Text(const char* key, QLineEdit* field);
    // A variable popup's variable (WindowChoices::Variable); null chooses a leading "None"
    // item where the popup has one, and leaves a popup without one as it is.
    void Variable(const char* key, QComboBox* popup);
    // A tab panel's page or a fixed popup's item, whose index is the value's place in the
    // table.
    template <class Value, std::size_t N>
    void Named(const char* key, QTabWidget* panel, const std::array<Choices::Captioned<Value>, N>& table)
    {
        if (const auto index = IndexIn(key, table)) SetIndex(panel, *index);
    }
    template <class Value, std::size_t N>
    void Named(const char* key, QComboBox* popup, const std::array<Choices::Captioned<Value>, N>& table)
    {
        if (const auto index = IndexIn(key, table)) SetIndex(popup, *index);
    }
    template <std::size_t N>
    void Number(const char* key, QComboBox* popup, const std::array<int, N>& numbers)
    {
        if (!Has(key)) return;
        const QJsonValue value = choices_.value(QLatin1String(key));
        for (std::size_t i = 0; i < N; ++i)
            if (WindowChoices::WholeIn(value, numbers[i], numbers[i])) return SetIndex(popup, static_cast<int>(i));
        Refuse(key);
    }

    // True when the choices hold the key; its value, for a choice the window takes itself.
    bool Has(const char* key) const { return choices_.contains(QLatin1String(key)); }
    QJsonValue Value(const char* key) const { return choices_.value(QLatin1String(key)); }
    // Names the value of the key as not taken: "Title: key = value could not be taken".
    void Refuse(const char* key);
    QStringList NotTaken() const { return notTaken_; }

private:
    template <class Table>
    std::optional<int> IndexIn(const char* key, const Table& table)
    {
        if (!Has(key)) return std::nullopt;
        if (const auto item = WindowChoices::ValueOf(table, Value(key))) return Choices::IndexOf(table, *item);
        Refuse(key);
        return std::nullopt;
    }
    static void SetIndex(QTabWidget* panel, int index);
    static void SetIndex(QComboBox* popup, int index);

    QJsonObject choices_;
    QString title_;
    QStringList notTaken_;
};

} // namespace DemoChoices
