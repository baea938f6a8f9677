#pragma once
// The controls' side of WindowChoices (windowkit/WindowChoices.h), for windows whose choices
// include a variable popup that may name a variable the data no longer hold, a level popup,
// a fixed popup or a tab panel: each choice taken with the control's signals quiet where a
// signal would derive, and a choice that no longer applies named in the user's words
// ("Regression: the predictor variable wt is gone") while the control stays as the window
// chose it.
#include "windowkit/WindowChoices.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class DataModel;
class QComboBox;
class QTabWidget;

namespace WindowChoices {

// Takes a variable popup's choice (Variable): none for an absent value; a null one shows a
// leading "None" item; a variable no item names leaves the popup and adds "<title>: the
// <role> variable H is gone", or "... cannot be chosen there now" while the data still hold
// as many columns of that heading as its place among them (one of another kind now). Role
// may be empty.
void TakeVariable(const DataModel& data, QComboBox* popup, const QJsonValue& variable, const QString& windowTitle,
                  const QString& role, QStringList& notTaken);
// "<title>: the <role> variable H is gone".
QString VariableGone(const QString& windowTitle, const QString& role, const QString& heading);

// The label of the level a level popup (windowkit/LevelPopup.h) shows; null for none.
QJsonValue Level(const QComboBox* levels);
// Shows the item of that label (the system's text equality), signals quiet; else the popup
// stays and `notTaken` gains "<title>: the <role> level L is gone". Nothing for a value
// that is no text.
void TakeLevel(QComboBox* levels, const QJsonValue& label, const QString& windowTitle, const QString& role,
               QStringList& notTaken);

// The value a name stands for in the window's table (ValueOf); for a value present that no
// name of the table is, none and "<title>: the <what> "name" is not known".
template <class Table>
auto ValueOf(const Table& table, const QJsonValue& name, const QString& windowTitle, const QString& what,
             QStringList& notTaken)
{
    auto value = ValueOf(table, name);
    if (!value && !name.isUndefined())
        notTaken << NotTaken(windowTitle,
                             QStringLiteral("the %1 \"%2\" is not known").arg(what, name.toVariant().toString()));
    return value;
}

// Shows the item of a fixed popup that carries this value (ChildWindow::MakePopup's items
// carry their place, ItemOf reads it), signals quiet; false when no item carries it.
bool ShowItem(QComboBox* popup, int value);
// Shows the page whose tab carries this value (AddPage), or, on a panel whose tabs carry
// none, the page at that place; its signal raised, since a page shown shows its controls.
bool ShowPage(QTabWidget* panel, int value);

// While a window takes its choices its deriving routines return at once (AllowPlot down):
// the caller derives once afterwards. The flag is put back as it was.
class Taking {
public:
    explicit Taking(bool& allowed) : allowed_(allowed), was_(std::exchange(allowed, false)) {}
    ~Taking() { allowed_ = was_; }
    Taking(const Taking&) = delete;
    Taking& operator=(const Taking&) = delete;

private:
    bool& allowed_;
    bool was_;
};

} // namespace WindowChoices
