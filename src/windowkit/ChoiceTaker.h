#pragma once
// A window's choices taken back into its controls and fields, each by its key, through the
// controls' side of WindowChoices (windowkit/WindowChoiceControls.h); and the values a window
// writes for a fixed popup, a tab panel, a slider or a popup of numbers. Every window takes
// its choices through one Taker, which holds a data window's window from deriving
// (WindowChoices::Taking) until the caller's one derivation; a demonstration, which no
// caller derives, shows what its controls hold once it has taken them.
#include "windowkit/Popups.h"
#include "windowkit/WindowChoiceControls.h"
#include "windowkit/WindowChoices.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <array>
#include <iterator>
#include <optional>
#include <type_traits>

class DataModel;
class QAbstractButton;
class QLineEdit;
class QSlider;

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
// The name of the value at a control's index, for a popup or tab panel that lists the whole
// table in its order; null when the index lies outside it (nothing shown).
template <class Table>
QJsonValue NameAt(const Table& table, int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(table))) return QJsonValue::Null;
    return NameOf(table, std::begin(table)[index].Item);
}
// The number a popup of numbers shows at that index; null when it shows none.
template <std::size_t N>
QJsonValue NumberAt(const std::array<int, N>& numbers, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N) return QJsonValue::Null;
    return numbers[static_cast<std::size_t>(index)];
}
// A slider's value as it shows it: its position over the positions in one unit (100 for a
// probability that moves by 0.01).
QJsonValue Slider(const QSlider* slider, int positionsPerUnit = 1);

// A number from low to high; none for any other value.
std::optional<double> NumberIn(const QJsonValue& value, double low, double high);

// Takes one window's choices, each by its key, and keeps in the user's words those that no
// longer apply ("Title: the variable Weight is gone"). Each control is set without its
// signals. A key the choices lack leaves its control or field as the window chose it; so
// does a value of the wrong kind, out of range or of a name the table lacks (a damaged file),
// which is also named when the taker names refusals.
class Taker {
public:
    // What becomes of a value present that its control cannot take: left without a word
    // (a window of a data window, whose choices follow its data), or named as
    // "Title: key = value could not be taken" (a demonstration, whose every control shows
    // what it takes; a greyed check box takes no tick other than its own).
    enum class Refusals { Quiet, Named };

    // A window of a data window, whose deriving is held off while the taker lives
    // (WindowChoices::Taking on its AllowPlot): a variable no popup lists is named gone, or
    // one that cannot be chosen there now while the data hold a column of its heading at
    // its place.
    Taker(const QJsonObject& choices, const QString& windowTitle, const DataModel& data, bool& allowDeriving,
          Refusals refusals = Refusals::Quiet);
    // A window of no data window, which has no variable popup.
    Taker(const QJsonObject& choices, const QString& windowTitle, Refusals refusals);

    // A variable popup (WindowChoices::TakeVariable with the data): null chooses its leading
    // item that holds no variable ("None", "Constant"); a variable it no longer lists is named
    // as "the <role> variable", or "the variable" without a role. False when a value present
    // was not taken.
    bool Variable(const char* key, QComboBox* popup, const QString& role = QString());
    // A level popup, filled already for the variable taken; a label it no longer lists is
    // named as "the <role> level".
    void Level(const char* key, QComboBox* popup, const QString& role = QString());
    // A fixed popup whose items carry their values (ChildWindow::MakePopup), or a tab panel
    // whose tabs carry theirs (AddPage; a panel whose tabs carry none by the page's place),
    // by the value's name in the table. With `what`, a name the table lacks is named as
    // "the <what> "name" is not known" whatever the refusals.
    template <class Table>
    void Item(const char* key, QComboBox* menu, const Table& table, const QString& what = QString())
    {
        if (const auto value = Known(key, table, what); value && !ShowItem(menu, static_cast<int>(*value)))
            Unfit(key);
    }
    template <class Table>
    void Page(const char* key, QTabWidget* panel, const Table& table, const QString& what = QString())
    {
        if (const auto value = Known(key, table, what); value && !ShowPage(panel, static_cast<int>(*value)))
            Unfit(key);
    }
    // A fixed popup or a tab panel that lists the whole table in its order: the item or page
    // at the value's place in the table. The panel's tab bar shows the page; the window's
    // handler of the change is what waits.
    template <class Table>
    void InOrder(const char* key, QComboBox* popup, const Table& table)
    {
        if (const std::optional<int> index = PlaceIn(key, table)) {
            const QSignalBlocker quiet(popup);
            popup->setCurrentIndex(*index);
        }
    }
    template <class Table>
    void InOrder(const char* key, QTabWidget* panel, const Table& table)
    {
        if (const std::optional<int> index = PlaceIn(key, table)) {
            const QSignalBlocker quiet(panel);
            panel->setCurrentIndex(*index);
        }
    }
    // A popup of numbers, listed in their order, by the number it shows.
    template <std::size_t N>
    void NumberItem(const char* key, QComboBox* popup, const std::array<int, N>& numbers)
    {
        if (!Has(key)) return;
        for (std::size_t i = 0; i < N; ++i)
            if (WholeIn((*this)[key], numbers[i], numbers[i])) {
                const QSignalBlocker quiet(popup);
                popup->setCurrentIndex(static_cast<int>(i));
                return;
            }
        Unfit(key);
    }
    // A slider by the value it shows (WindowChoices::Slider), which lies on one of its
    // positions and within its range.
    void Slider(const char* key, QSlider* slider, int positionsPerUnit = 1);
    void Tick(const char* key, QAbstractButton* box);
    void Flag(const char* key, bool& field);
    void Number(const char* key, double& field, double low, double high);
    void Whole(const char* key, int& field, int low, int high);
    // A typed text, as typed.
    void Typed(const char* key, QLineEdit* field);

    // The value of a key, for a window that reads a choice of its own kind; whether the
    // choices hold it.
    QJsonValue operator[](const char* key) const { return choices_.value(QLatin1String(key)); }
    bool Has(const char* key) const { return choices_.contains(QLatin1String(key)); }
    // Names the value of a key the window could not take: "Title: key = value could not be
    // taken", the value as the file holds it.
    void Refuse(const char* key);
    // Names the variable a variable value names gone ("the <role> variable H is gone").
    void VariableGone(const QJsonValue& variable, const QString& role = QString());
    // Adds what a part of the window could not take, named already in the user's words.
    void Add(const QStringList& unmet) { unmet_ << unmet; }
    const QString& Title() const { return title_; }
    // Those named so far, in the order taken.
    const QStringList& Unmet() const { return unmet_; }

private:
    // A value present that its control cannot take, named when the taker names refusals.
    void Unfit(const char* key);
    // The value the name of the key stands for in the table; none for an absent key and for
    // a name the table lacks, which is named as unknown with `what`, else as unfit.
    template <class Table>
    auto Known(const char* key, const Table& table, const QString& what)
    {
        const QJsonValue name = (*this)[key];
        if (!what.isEmpty()) return ValueOf(table, name, title_, what, unmet_);
        auto value = ValueOf(table, name);
        if (!value && !name.isUndefined()) Unfit(key);
        return value;
    }
    // The place in the table of the value its key names.
    template <class Table>
    std::optional<int> PlaceIn(const char* key, const Table& table)
    {
        const auto value = Known(key, table, QString());
        if (!value) return std::nullopt;
        int place = 0;
        for (const auto& entry : table) {
            if (entry.Item == *value) return place;
            ++place;
        }
        return std::nullopt;
    }

    QJsonObject choices_;
    QString title_;
    const DataModel* data_ = nullptr;
    Refusals refusals_;
    QStringList unmet_;
    std::optional<Taking> taking_;
};

} // namespace WindowChoices
