/*
 * Writes a popup's variable as a small JSON object and selects it again from one, and reads
 * numbers, texts and ticks out of JSON as optionals. Variable and TakeVariable both count through
 * ItemsOfHeading, so a place written by one means the same to the other. The readers test the JSON
 * kind first, because Qt's conversions turn a wrong kind into a default such as 0 or an empty
 * string.
 */
#include "windowkit/WindowChoices.h"

#include "data/PopupPosition.h"

#include <QSignalBlocker>

#include <cmath>
#include <vector>

namespace WindowChoices {

namespace {

const QString kHeading = QStringLiteral("heading");
const QString kAmong = QStringLiteral("among");

// The items of a variable popup that name a variable of that heading, in their order.
std::vector<int> ItemsOfHeading(const QComboBox* popup, const QString& heading)
{
    std::vector<int> items;
    for (int i = 0; i < popup->count(); ++i)
        if (PopupPosition(popup, i) > 0 && !PopupGone(popup, i) && PopupText(popup, i) == heading) items.push_back(i);
    return items;
}

} // namespace

std::optional<int> WholeIn(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble()) return std::nullopt;
    const double v = value.toDouble();
    // Written as a negation so that a NaN, which fails both comparisons, is refused too. The range
    // must hold before the cast below, since converting a double outside int's range is undefined.
    if (!(v >= low && v <= high) || v != std::floor(v)) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<QString> TextOf(const QJsonValue& value)
{
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

std::optional<bool> TickOf(const QJsonValue& value)
{
    if (!value.isBool()) return std::nullopt;
    return value.toBool();
}

QJsonValue Variable(const QComboBox* popup)
{
    const int current = popup->currentIndex();
    if (PopupPosition(popup, current) <= 0 || PopupGone(popup, current)) return QJsonValue::Null;
    const QString heading = PopupText(popup, current);
    QJsonObject variable{{kHeading, heading}};
    const std::vector<int> same = ItemsOfHeading(popup, heading);
    // Starts at the second item, so the first gets no place. With items 2, 5 and 7 sharing the
    // heading and 7 current, k is 2 and the place written is 3.
    for (std::size_t k = 1; k < same.size(); ++k)
        if (same[k] == current) variable.insert(kAmong, static_cast<int>(k) + 1);
    return variable;
}

bool TakeVariable(QComboBox* popup, const QJsonValue& variable)
{
    const std::optional<QString> heading = TextOf(variable.toObject().value(kHeading));
    if (!heading) return false;
    const std::vector<int> same = ItemsOfHeading(popup, *heading);
    const std::optional<int> place = AmongOf(variable);
    // A heading the popup lacks gives no items, so even the default place 1 exceeds the size 0.
    if (!place || *place > static_cast<int>(same.size())) return false;
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(same[static_cast<std::size_t>(*place - 1)]);
    return true;
}

QString HeadingOf(const QJsonValue& variable) { return variable.toObject().value(kHeading).toString(); }

std::optional<int> AmongOf(const QJsonValue& variable)
{
    const QJsonValue among = variable.toObject().value(kAmong);
    return among.isUndefined() ? std::optional<int>(1) : WholeIn(among, 1, 1 << 30);
}

QString NotTaken(const QString& windowTitle, const QString& what) { return windowTitle + QStringLiteral(": ") + what; }

} // namespace WindowChoices
