#pragma once
// How a window writes the choices the user made in it (DocumentWindow::Choices) and takes
// them back (TakeChoices), each by what stays the same when the data change: a mode or page
// by the name of its value in a table of names (never its caption or its place), a variable
// popup's item by its heading and its place among the items of that heading, a number or a
// typed text as it is. The value read back may come from a damaged file: every reader checks
// its kind and range and answers nothing rather than a value the window cannot take.
#include <QComboBox>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <iterator>
#include <optional>
#include <type_traits>

namespace WindowChoices {

// A value of an enumeration with the name it is kept by, which never changes once written.
template <class Value>
struct Named {
    Value Item;
    const char* Name; // Latin-1
};

// The name of the value in a table of entries with `Item` and `Name` (Named, or a table
// that also holds captions); empty when the table has none.
template <class Table, class Value>
QString NameOf(const Table& table, Value item)
{
    for (const auto& entry : table)
        if (entry.Item == item) return QString::fromLatin1(entry.Name);
    return {};
}

// The value the name stands for in the table; none when the value is no name of the table.
template <class Table>
auto ValueOf(const Table& table, const QJsonValue& name) -> std::optional<std::decay_t<decltype(std::begin(table)->Item)>>
{
    if (!name.isString()) return std::nullopt;
    const QString text = name.toString();
    for (const auto& entry : table)
        if (text == QLatin1String(entry.Name)) return entry.Item;
    return std::nullopt;
}

// A whole number from low to high; none for any other value.
std::optional<int> WholeIn(const QJsonValue& value, int low, int high);
// A text; none for any other value.
std::optional<QString> TextOf(const QJsonValue& value);
// A check box's tick; none for any other value.
std::optional<bool> TickOf(const QJsonValue& value);

// The variable a popup shows (data/PopupPosition.h) as {"heading", "among"}: its whole
// heading and, when items before it share that heading, its place among them (from 1;
// absent for the first). Null when the popup shows no variable (or one whose column went).
QJsonValue Variable(const QComboBox* popup);
// Selects the item the value names (without raising the popup's signals); false when the
// popup has no such item, and the popup is left as it was.
bool TakeVariable(QComboBox* popup, const QJsonValue& variable);
// The heading a variable value names, for the sentence that says it is gone.
QString HeadingOf(const QJsonValue& variable);
// Its place among the items of that heading, from 1 (1 when the value gives none); none for
// a place that is no whole number from 1.
std::optional<int> AmongOf(const QJsonValue& variable);

// A choice that could not be taken, in the user's words: "Title: what".
QString NotTaken(const QString& windowTitle, const QString& what);

} // namespace WindowChoices
