#pragma once
// The controls' side of WindowChoices: what a fixed popup, a tab panel, a check box or a level
// popup shows, written by name, and a window's choices taken back into its controls and
// fields. Every control is set without raising its signals, so that nothing derives while
// the choices are taken: the window derives once, after the last.
#include "windowkit/Popups.h"
#include "windowkit/WindowChoices.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>
#include <type_traits>

class QAbstractButton;
class QLineEdit;

namespace WindowChoices {

// Selects the item of a fixed popup that carries that value (MakePopup); false when none does.
bool SelectItem(QComboBox* menu, int value);
// Shows the page of a tab panel that carries that value (AddPage); false when none does.
bool SelectPage(QTabWidget* panel, int value);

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

// The label of the level a level popup shows (windowkit/LevelPopup.h); null for none.
QJsonValue Level(const QComboBox* menu);
// Selects the item of that label (the system's text equality); false when the popup lists none.
bool TakeLevel(QComboBox* menu, const QJsonValue& label);

// A number from low to high; none for any other value.
std::optional<double> NumberIn(const QJsonValue& value, double low, double high);

// Takes one window's choices, each by its key, and keeps in the user's words those that no
// longer apply ("Title: the variable Weight is gone"). A key the value lacks, or holds a value
// of the wrong kind or out of range (a damaged file), leaves its control or field as the
// window chose it.
class Taker {
public:
    Taker(const QJsonObject& choices, const QString& windowTitle);

    // A variable popup. Null chooses its leading item that holds no variable ("None",
    // "Constant"), when it has one; a variable the popup no longer lists is named gone.
    void Variable(const char* key, QComboBox* popup);
    // A level popup, filled already for the variable taken; a label it no longer lists is
    // named gone.
    void Level(const char* key, QComboBox* popup);
    template <class Table>
    void Item(const char* key, QComboBox* menu, const Table& table)
    {
        if (const auto value = ValueOf(table, choices_.value(QLatin1String(key))))
            SelectItem(menu, static_cast<int>(*value));
    }
    template <class Table>
    void Page(const char* key, QTabWidget* panel, const Table& table)
    {
        if (const auto value = ValueOf(table, choices_.value(QLatin1String(key))))
            SelectPage(panel, static_cast<int>(*value));
    }
    void Tick(const char* key, QAbstractButton* box);
    void Flag(const char* key, bool& field);
    void Number(const char* key, double& field, double low, double high);
    void Whole(const char* key, int& field, int low, int high);
    // A typed text, as typed.
    void Typed(const char* key, QLineEdit* field);

    // The value of a key, for a window that reads a choice of its own kind.
    QJsonValue operator[](const char* key) const { return choices_.value(QLatin1String(key)); }
    // Names a choice that no longer applies.
    void NotTaken(const QString& what);
    // Names the variable a variable value names gone.
    void VariableGone(const QJsonValue& variable);
    // Those named so far, in the order taken.
    const QStringList& Unmet() const { return unmet_; }

private:
    QJsonObject choices_;
    QString title_;
    QStringList unmet_;
};

} // namespace WindowChoices
