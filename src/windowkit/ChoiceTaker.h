#pragma once
// A window's choices taken back into its controls and fields, each by its key, through the
// controls' side of WindowChoices (windowkit/WindowChoiceControls.h); and the name of what a
// fixed popup or a tab panel shows, by the window's table of names. A window takes its
// choices under WindowChoices::Taking, so that nothing derives before the caller's one
// derivation.
#include "windowkit/Popups.h"
#include "windowkit/WindowChoiceControls.h"
#include "windowkit/WindowChoices.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>
#include <type_traits>

class DataModel;
class QAbstractButton;
class QLineEdit;

namespace WindowChoices {

// The name of the value the current item of a fixed popup carries; null when the table names
// none.
template <class Table>
QJsonValue ItemName(const QComboBox* menu, const Table& table)
{
    using Value = std::decay_t<decltype(std::begin(table)->Item)>;
    const QString name = NameOf(table, ItemOf(menu, static_cast<Value>(-1)));
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}
// The name of the value the page a tab panel shows carries; null when the table names none.
template <class Table>
QJsonValue PageName(const QTabWidget* panel, const Table& table)
{
    using Value = std::decay_t<decltype(std::begin(table)->Item)>;
    const QString name = NameOf(table, ShownPage(panel, static_cast<Value>(-1)));
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

// A number from low to high; none for any other value.
std::optional<double> NumberIn(const QJsonValue& value, double low, double high);

// Takes one window's choices, each by its key, and keeps in the user's words those that no
// longer apply ("Title: the variable Weight is gone"). A key the value lacks, or holds a value
// of the wrong kind or out of range (a damaged file), leaves its control or field as the
// window chose it.
class Taker {
public:
    Taker(const QJsonObject& choices, const QString& windowTitle, const DataModel& data);

    // A variable popup (WindowChoices::TakeVariable with the data): null chooses its leading
    // item that holds no variable ("None", "Constant"); a variable it no longer lists is named.
    void Variable(const char* key, QComboBox* popup);
    // A level popup, filled already for the variable taken; a label it no longer lists is named.
    void Level(const char* key, QComboBox* popup);
    template <class Table>
    void Item(const char* key, QComboBox* menu, const Table& table)
    {
        if (const auto value = ValueOf(table, (*this)[key])) ShowItem(menu, static_cast<int>(*value));
    }
    template <class Table>
    void Page(const char* key, QTabWidget* panel, const Table& table)
    {
        if (const auto value = ValueOf(table, (*this)[key])) ShowPage(panel, static_cast<int>(*value));
    }
    void Tick(const char* key, QAbstractButton* box);
    void Flag(const char* key, bool& field);
    void Number(const char* key, double& field, double low, double high);
    void Whole(const char* key, int& field, int low, int high);
    // A typed text, as typed.
    void Typed(const char* key, QLineEdit* field);

    // The value of a key, for a window that reads a choice of its own kind.
    QJsonValue operator[](const char* key) const { return choices_.value(QLatin1String(key)); }
    // Names the variable a variable value names gone.
    void VariableGone(const QJsonValue& variable);
    // Those named so far, in the order taken.
    const QStringList& Unmet() const { return unmet_; }

private:
    QJsonObject choices_;
    QString title_;
    const DataModel& data_;
    QStringList unmet_;
};

} // namespace WindowChoices
