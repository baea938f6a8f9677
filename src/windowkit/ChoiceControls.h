#pragma once
// The controls of a window as its choices (WindowChoices writes and reads the values): a
// fixed popup's item and a tab panel's page by the name of the value they carry
// (windowkit/Popups.h), a level popup's item by its label (windowkit/LevelPopup.h), a
// variable popup's item by its heading, a field by its text.
//
// ChoiceTaker takes a window's value back into its controls. Each take sets the control
// only when the value names something it lists and raises none of the control's signals:
// the window then does what a change would have done besides deriving, and derives once
// afterwards. A choice that does not apply leaves the control as the window chose it and
// is named, in the user's words, in the list Lost returns; a choice the value does not
// hold is left alone without a word.
//
// A table of names is a std::array of WindowChoices::Named (std::to_array), one entry per
// value of the enumeration.
#include "windowkit/Popups.h"
#include "windowkit/WindowChoices.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class DataModel;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace WindowChoices {

// The name of the value the popup's current item carries; null when it carries none of
// the table's.
template <class Table, class Value>
QJsonValue ItemName(const Table& table, const QComboBox* menu, Value fallback)
{
    const QString name = NameOf(table, ItemOf(menu, fallback));
    return name.isEmpty() ? QJsonValue() : QJsonValue(name);
}

// The name of the page the panel shows; null when it shows none of the table's.
template <class Table, class Page>
QJsonValue PageName(const Table& table, const QTabWidget* panel, Page fallback)
{
    const QString name = NameOf(table, ShownPage(panel, fallback));
    return name.isEmpty() ? QJsonValue() : QJsonValue(name);
}

// The label of the level a level popup shows; null when it shows none.
QJsonValue Level(const QComboBox* levels);

// Row i (from 1) of a list of variables named from index 1 (a list of check boxes, say),
// as Variable writes a popup's item: {"heading", "among"}.
QJsonValue ListedVariable(const std::vector<QString>& names, int i);
// The row (from 1) of such a list that the value names; 0 for none.
int ListedRow(const std::vector<QString>& names, const QJsonValue& variable);

class ChoiceTaker {
public:
    // The value a window of that title wrote, taken over the data as they are now.
    ChoiceTaker(const QJsonObject& choices, const QString& windowTitle, const DataModel& data);

    // The choice under the key, undefined when the value holds none.
    QJsonValue Value(const char* key) const { return choices_.value(QLatin1String(key)); }

    // A variable popup's item (WindowChoices::Variable); null chooses the popup's item of
    // no variable ("None"), when it has one.
    bool Variable(const char* key, QComboBox* popup);
    // A level popup's item by its label, among the levels of the variable named.
    bool Level(const char* key, QComboBox* levels, const QString& variable);
    // A fixed popup's item by the name of the value it carries.
    template <class Table>
    bool Item(const char* key, QComboBox* menu, const Table& table)
    {
        const QJsonValue name = Value(key);
        if (name.isUndefined()) return false;
        const auto value = ValueOf(table, name);
        if (!value) return Unknown(key, name);
        return SelectData(menu, static_cast<int>(*value));
    }
    // A tab panel's page by the name of the value its tab carries.
    template <class Table>
    bool Page(const char* key, QTabWidget* panel, const Table& table)
    {
        const QJsonValue name = Value(key);
        if (name.isUndefined()) return false;
        const auto page = ValueOf(table, name);
        if (!page) return Unknown(key, name);
        return ShowTab(panel, static_cast<int>(*page));
    }
    // A field's text as typed.
    bool Text(const char* key, QLineEdit* field);

    // Names a choice that could not be taken: "Title: what".
    void Lose(const QString& what);
    // Names a variable that could not be taken: gone from the data, or there but not one
    // the popup offers now.
    void LoseVariable(const QJsonValue& variable);
    // What could not be taken, in the order met.
    QStringList Lost() const { return lost_; }

private:
    bool Unknown(const char* key, const QJsonValue& name);
    static bool SelectData(QComboBox* menu, int value);
    static bool ShowTab(QTabWidget* panel, int page);

    QJsonObject choices_;
    QString title_;
    const DataModel& data_;
    QStringList lost_;
};

} // namespace WindowChoices
