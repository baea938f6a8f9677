#pragma once
// The choices of a demonstration's popup or tab panel as one table of values and their
// captions, in the order the control lists them: the captions fill the control, and the
// control is read back as a value by its index. A value the window keeps among its choices
// (windowkit/WindowChoices.h) has a name too, which never changes with its caption.
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace Choices {

template <class Value>
struct Captioned {
    Value Item;
    const char* Caption; // UTF-8
    const char* Name = nullptr; // Latin-1; none for a value that is not kept
};

template <class Value, std::size_t N>
QStringList Captions(const std::array<Captioned<Value>, N>& table)
{
    QStringList captions;
    for (const Captioned<Value>& choice : table) captions << QString::fromUtf8(choice.Caption);
    return captions;
}

// The value at the control's index; none when the index lies outside the table (nothing
// selected).
template <class Value, std::size_t N>
std::optional<Value> ItemAt(const std::array<Captioned<Value>, N>& table, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(index)].Item;
}

// The index of the value in the table; -1 when it has none.
template <class Value, std::size_t N>
int IndexOf(const std::array<Captioned<Value>, N>& table, Value item)
{
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].Item == item) return static_cast<int>(i);
    return -1;
}

// The caption of the value; empty when the table has none.
template <class Value, std::size_t N>
QString CaptionOf(const std::array<Captioned<Value>, N>& table, Value item)
{
    const int i = IndexOf(table, item);
    return i < 0 ? QString() : QString::fromUtf8(table[static_cast<std::size_t>(i)].Caption);
}

// A popup of numbers: each caption is its number.
template <std::size_t N>
QStringList NumberCaptions(const std::array<int, N>& numbers)
{
    QStringList captions;
    for (int number : numbers) captions << QString::number(number);
    return captions;
}

// The number at the control's index; fallback when the index lies outside the list.
template <std::size_t N>
int NumberAt(const std::array<int, N>& numbers, int index, int fallback)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? numbers[static_cast<std::size_t>(index)] : fallback;
}

} // namespace Choices
