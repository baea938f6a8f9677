#include "windowkit/LevelPopup.h"

#include "data/PopupPosition.h"
#include "model/CellText.h"
#include "model/DataModel.h"
#include "model/QtText.h"
#include "numerics/Arrays.h"
#include "windowkit/LevelItems.h"
#include "windowkit/TextRoom.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

using Arrays::At;

namespace {

// Each item keeps its level's label (PopupText: the text shown is a long label's beginning,
// the whole label beside it). The popup's items are the labels it lists (LevelItems), so
// that a refresh finds the levels unchanged without reading its items back: a variable of
// half a million levels is compared in a few milliseconds.

// The labels of levels 1 to count of variable k, no more than it has.
const SharedColumn<QString>* Labels(const DataModel& data, int k, int& count)
{
    if (k < 1 || k > UBound(data.Group()) || k > UBound(data.Groups())) {
        count = 0;
        return nullptr;
    }
    const SharedColumn<QString>& labels = data.Group()[At(k)].Name;
    count = std::clamp(std::min(count, data.Groups()[At(k)]), 0, std::max(UBound(labels), 0));
    return &labels;
}

// A popup that could not list the level chosen shows another in its place and keeps the
// label of each, so that the level chosen comes back once a refill lists it again (a slice
// passes through none of the values while the user ticks them), unless the user chose
// another meanwhile.
const char* const kWanted = "levelChosen";
const char* const kInstead = "levelShownInstead";

QString LabelOf(const QComboBox* menu, int item) { return PopupText(menu, item); }

QString Shown(const QComboBox* menu)
{
    const int i = menu->currentIndex();
    return i >= 0 ? LabelOf(menu, i) : QString();
}

void Forget(QComboBox* menu)
{
    menu->setProperty(kWanted, QVariant());
    menu->setProperty(kInstead, QVariant());
}

// A level the user picks from the popup is the user's choice, even the stand-in itself:
// the level chosen before no longer returns over it. Connected once per popup.
const char* const kWatched = "levelPickWatched";

void WatchPicks(QComboBox* menu)
{
    if (menu->property(kWatched).toBool()) return;
    menu->setProperty(kWatched, true);
    QObject::connect(menu, &QComboBox::activated, menu, [menu] { Forget(menu); });
}

bool Lists(const QComboBox* menu, const SharedColumn<QString>* labels, int count)
{
    const auto* items = dynamic_cast<const LevelItems*>(menu->model());
    if (!items || menu->count() != count || items->Count() != count) return false;
    if (count == 0 || items->Labels().SharesWith(*labels)) return true;
    const SharedColumn<QString>& listed = items->Labels();
    for (int i = 1; i <= count; ++i)
        if (listed[At(i)] != (*labels)[At(i)]) return false;
    return true;
}

// Replaces the items at once: a variable of many levels makes no item object per level.
LevelItems* ItemsOf(QComboBox* menu)
{
    auto* items = dynamic_cast<LevelItems*>(menu->model());
    if (!items) {
        items = new LevelItems(menu);
        menu->setModel(items);
    }
    return items;
}

void Replace(QComboBox* menu, const SharedColumn<QString>* labels, int count)
{
    LevelItems* items = ItemsOf(menu);
    // A popup fitting its contents measures every item each time it is filled: half a
    // million levels took a second a popup. One of more levels than its place measures
    // (TextRoom) keeps the width of its place instead. The policy changes while the popup
    // holds the fewer items, so that no change measures the many.
    const auto policy = count > TextRoom::kPopupItemsMeasured ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                                              : QComboBox::AdjustToContents;
    if (policy != QComboBox::AdjustToContents) menu->setSizeAdjustPolicy(policy);
    items->Replace(labels ? *labels : SharedColumn<QString>(), count);
    menu->setSizeAdjustPolicy(policy);
}

void Select(QComboBox* menu, int item)
{
    if (menu->count() > 0) menu->setCurrentIndex(std::clamp(item, 0, menu->count() - 1));
}

} // namespace

namespace LevelPopup {

void Adopt(QComboBox* menu)
{
    const QSignalBlocker quiet(menu);
    ItemsOf(menu);
}

int Levels(const DataModel& data, int k) { return k >= 1 && k <= UBound(data.Groups()) ? data.Groups()[At(k)] : 0; }

void Fill(QComboBox* menu, const DataModel& data, int k, int count, int selected)
{
    const SharedColumn<QString>* labels = Labels(data, k, count);
    const QSignalBlocker quiet(menu);
    Forget(menu);
    Replace(menu, labels, count);
    Select(menu, selected);
}

void Refill(QComboBox* menu, const DataModel& data, int k, int count, int fallback)
{
    const SharedColumn<QString>* labels = Labels(data, k, count);
    if (Lists(menu, labels, count)) return;
    const QString shown = Shown(menu);
    const bool waiting = menu->property(kWanted).isValid() && menu->property(kInstead).toString() == shown;
    const QString chosen = waiting ? menu->property(kWanted).toString() : shown;
    const QSignalBlocker quiet(menu);
    Replace(menu, labels, count);
    int kept = -1;
    for (int level = 1; !chosen.isNull() && kept < 0 && level <= count; ++level)
        if (Text::Equals((*labels)[At(level)], chosen)) kept = level - 1;
    Select(menu, kept >= 0 ? kept : fallback);
    Forget(menu);
    if (kept < 0 && !chosen.isNull()) {
        menu->setProperty(kWanted, chosen);
        menu->setProperty(kInstead, Shown(menu));
        WatchPicks(menu);
    }
}

int Chosen(const QComboBox* menu, const DataModel& data, int k, int count)
{
    const int i = menu->currentIndex();
    if (i < 0 || !Labels(data, k, count)) return 0;
    const int code = data.GroupID(k, LabelOf(menu, i));
    return code <= count ? code : 0;
}

} // namespace LevelPopup
