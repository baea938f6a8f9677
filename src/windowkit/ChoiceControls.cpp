#include "windowkit/ChoiceControls.h"

#include "data/PopupPosition.h"
#include "model/DataModel.h"
#include "model/QtText.h"
#include "numerics/Arrays.h"
#include "windowkit/LevelItems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using Arrays::At;

namespace WindowChoices {

QJsonValue Level(const QComboBox* levels)
{
    if (levels->currentIndex() < 0) return QJsonValue();
    return PopupText(levels);
}

// The keys of a variable's value, as WindowChoices::Variable writes them.
const QString kListedHeading = QStringLiteral("heading");
const QString kListedAmong = QStringLiteral("among");

QJsonValue ListedVariable(const std::vector<QString>& names, int i)
{
    if (i < 1 || i > UBound(names)) return QJsonValue();
    QJsonObject variable{{kListedHeading, names[At(i)]}};
    const int among = static_cast<int>(std::count(names.begin() + 1, names.begin() + At(i) + 1, names[At(i)]));
    if (among > 1) variable.insert(kListedAmong, among);
    return variable;
}

int ListedRow(const std::vector<QString>& names, const QJsonValue& variable)
{
    const std::optional<QString> heading = TextOf(variable.toObject().value(kListedHeading));
    if (!heading) return 0;
    const QJsonValue among = variable.toObject().value(kListedAmong);
    const std::optional<int> place = among.isUndefined() ? std::optional<int>(1) : WholeIn(among, 1, 1 << 30);
    int seen = 0;
    for (int i = 1; place && i <= UBound(names); ++i)
        if (names[At(i)] == *heading && ++seen == *place) return i;
    return 0;
}

ChoiceTaker::ChoiceTaker(const QJsonObject& choices, const QString& windowTitle, const DataModel& data)
    : choices_(choices), title_(windowTitle), data_(data)
{
}

bool ChoiceTaker::Variable(const char* key, QComboBox* popup)
{
    const QJsonValue variable = Value(key);
    if (variable.isUndefined()) return false;
    if (variable.isNull()) {
        const int none = popup->findData(0);
        if (none < 0) return false;
        const QSignalBlocker quiet(popup);
        popup->setCurrentIndex(none);
        return true;
    }
    if (TakeVariable(popup, variable)) return true;
    LoseVariable(variable);
    return false;
}

bool ChoiceTaker::Level(const char* key, QComboBox* levels, const QString& variable)
{
    const QJsonValue label = Value(key);
    if (label.isUndefined() || label.isNull()) return false;
    const std::optional<QString> wanted = TextOf(label);
    if (!wanted) return Unknown(key, label);
    // A level popup's items are its labels themselves (LevelItems): read from them, a
    // variable of half a million levels is searched without making an item's text.
    const auto* items = dynamic_cast<const LevelItems*>(levels->model());
    for (int i = 0; i < levels->count(); ++i) {
        const QString listed = items && i < items->Labels().size() ? items->Labels()[i] : PopupText(levels, i);
        if (!Text::Equals(listed, *wanted)) continue;
        const QSignalBlocker quiet(levels);
        levels->setCurrentIndex(i);
        return true;
    }
    Lose(QStringLiteral("the level %1 of %2 is gone").arg(*wanted, variable));
    return false;
}

bool ChoiceTaker::Text(const char* key, QLineEdit* field)
{
    const QJsonValue typed = Value(key);
    if (typed.isUndefined()) return false;
    const std::optional<QString> text = TextOf(typed);
    if (!text) return Unknown(key, typed);
    const QSignalBlocker quiet(field);
    field->setText(*text);
    return true;
}

void ChoiceTaker::Lose(const QString& what) { lost_.append(NotTaken(title_, what)); }

void ChoiceTaker::LoseVariable(const QJsonValue& variable)
{
    const QString heading = HeadingOf(variable);
    const auto& headings = data_.Variable;
    const bool there = std::find(headings.begin() + std::min<std::size_t>(1, headings.size()), headings.end(), heading) !=
                       headings.end();
    Lose(there ? QStringLiteral("the variable %1 cannot be chosen here now").arg(heading)
               : QStringLiteral("the variable %1 is gone").arg(heading));
}

bool ChoiceTaker::Unknown(const char* key, const QJsonValue& name)
{
    const QString shown = name.isString() ? name.toString() : QStringLiteral("?");
    Lose(QStringLiteral("the choice %1 \"%2\" is not known").arg(QLatin1String(key), shown));
    return false;
}

bool ChoiceTaker::SelectData(QComboBox* menu, int value)
{
    const int i = menu->findData(value);
    if (i < 0) return false;
    const QSignalBlocker quiet(menu);
    menu->setCurrentIndex(i);
    return true;
}

bool ChoiceTaker::ShowTab(QTabWidget* panel, int page)
{
    for (int i = 0; i < panel->count(); ++i) {
        bool ok = false;
        if (panel->tabBar()->tabData(i).toInt(&ok) != page || !ok) continue;
        const QSignalBlocker quiet(panel);
        panel->setCurrentIndex(i);
        return true;
    }
    return false;
}

} // namespace WindowChoices
