#pragma once
// The walk of a window's pages and choices, as a user tries each: every tab page shown in
// turn; then on each page, every popup in view that is not a variable or level popup (fits,
// intervals, methods, scales, display choices) set to each of its items in turn and back to
// the item it showed, and every check box and radio button in view that something listens
// to clicked (or ticked) and back. Controls outside the tab panel are in view on every page
// and are tried on each, since what they change is drawn by the page. Each change is a step
// of the caller's (step(act, label)), which may decline it (a step cap): the walk's own
// loops are bounded by the counts of pages, controls and items.
#include "data/DataChild.h"
#include "data/PopupPosition.h"
#include "model/DataModel.h"
#include "windowkit/LevelItems.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMetaMethod>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>

#include <functional>
#include <string>

namespace Sweep {

// Whether anything is connected to the control's signal (QObject's own question, asked of
// another object).
struct SignalPeek : QObject {
    using QObject::isSignalConnected;
};

template <class Signal>
bool Connected(const QObject& control, Signal signal)
{
    return (control.*(&SignalPeek::isSignalConnected))(QMetaMethod::fromSignal(signal));
}

// More items than this in a popup that names no variable: a list made from the data (a
// popup of levels), whose items are not choices of the computation.
constexpr int kMostFixedItems = 40;

// The headings of the variables of the data the window shows; none for a window of no data.
inline QSet<QString> Headings(const QWidget& window)
{
    QSet<QString> headings;
    const auto* child = qobject_cast<const DataChild*>(&window);
    const DataSource* data = child ? child->Data() : nullptr;
    if (!data) return headings;
    const std::vector<QString>& names = data->Model().Variable();
    for (std::size_t i = 1; i < names.size(); ++i) headings.insert(names[i]);
    return headings;
}

// A popup of fixed choices: none of its items names a variable or keeps a column, it does
// not list a variable's levels (windowkit/LevelPopup.h, whose items are LevelItems), and it
// has few items.
inline bool FixedChoices(const QComboBox& menu, const QSet<QString>& headings)
{
    if (menu.count() > kMostFixedItems || dynamic_cast<const LevelItems*>(menu.model())) return false;
    for (int i = 0; i < menu.count(); ++i)
        if (headings.contains(PopupText(&menu, i)) || menu.itemData(i, kPopupColumnRole).isValid()) return false;
    return true;
}

// Whether a user can pick item i (a popup may grey an item that does not apply).
inline bool Pickable(const QComboBox& menu, int i)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(menu.model());
    const QStandardItem* item = model ? model->item(i) : nullptr;
    return !item || item->isEnabled();
}

// Whether the control is one a user can change now.
inline bool InReach(const QWidget* control) { return control && control->isVisible() && control->isEnabled(); }

// Tries every choice in view, as the header says; `where` begins each label.
template <class Step>
void VisitChoices(QWidget& window, Step& step, const std::string& where)
{
    const QSet<QString> headings = Headings(window);
    QList<QPointer<QComboBox>> menus;
    for (QComboBox* menu : window.findChildren<QComboBox*>())
        if (InReach(menu) && menu->count() >= 2 && FixedChoices(*menu, headings) &&
            (Connected(*menu, &QComboBox::currentIndexChanged) || Connected(*menu, &QComboBox::activated)))
            menus.append(menu);
    for (const QPointer<QComboBox>& menu : menus) {
        if (!InReach(menu)) continue;
        const int first = menu->currentIndex();
        const std::string was = menu->currentText().toStdString();
        for (int i = 0; i < kMostFixedItems && InReach(menu) && i < menu->count(); ++i) {
            if (i == menu->currentIndex() || !Pickable(*menu, i)) continue;
            const std::string label = where + "= " + menu->itemText(i).toStdString();
            step([&] { menu->setCurrentIndex(i); }, label);
        }
        if (InReach(menu) && first >= 0 && first < menu->count() && menu->currentIndex() != first)
            step([&] { menu->setCurrentIndex(first); }, where + "= " + was + " (back)");
    }
    QList<QPointer<QAbstractButton>> boxes;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) && InReach(button) &&
            (Connected(*button, &QAbstractButton::clicked) || Connected(*button, &QAbstractButton::toggled)))
            boxes.append(button);
    for (const QPointer<QAbstractButton>& box : boxes) {
        if (!InReach(box)) continue;
        const std::string text = box->text().toStdString();
        if (qobject_cast<QCheckBox*>(box.data())) {
            const bool ticked = box->isChecked();
            step([&] { box->click(); }, where + (ticked ? "untick " : "tick ") + text);
            if (InReach(box) && box->isChecked() != ticked) step([&] { box->click(); }, where + (ticked ? "tick " : "untick ") + text + " (back)");
            continue;
        }
        if (box->isChecked()) continue;
        // The radio button checked beside it, to return to.
        QPointer<QAbstractButton> was;
        for (QRadioButton* other : box->parentWidget() ? box->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)
                                                        : QList<QRadioButton*>())
            if (other != box && other->isChecked()) was = other;
        step([&] { box->click(); }, where + "choose " + text);
        if (InReach(was) && !was->isChecked()) step([&] { was->click(); }, where + "choose " + was->text().toStdString() + " (back)");
    }
}

// Shows each tab page of the window in turn, a step each; then shows each again and tries
// every choice in view there (VisitChoices). A window of no tab panel has its choices tried
// once.
template <class Step>
void ShowEveryPage(QWidget& window, Step& step)
{
    QPointer<QWidget> alive(&window);
    auto panels = [&] { return alive ? window.findChildren<QTabWidget*>() : QList<QTabWidget*>(); };
    for (int panel = 0; panel < static_cast<int>(panels().size()); ++panel) {
        QPointer<QTabWidget> tabs = panels()[panel];
        for (int page = 0; tabs && page < tabs->count(); ++page)
            if (page != tabs->currentIndex()) step([&] { tabs->setCurrentIndex(page); }, "page " + tabs->tabText(page).toStdString());
    }
    if (panels().isEmpty()) {
        if (alive) VisitChoices(window, step, "");
        return;
    }
    for (int panel = 0; panel < static_cast<int>(panels().size()); ++panel) {
        QPointer<QTabWidget> tabs = panels()[panel];
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            const std::string name = tabs->tabText(page).toStdString();
            if (page != tabs->currentIndex()) step([&] { tabs->setCurrentIndex(page); }, "page " + name);
            if (alive && tabs && tabs->currentIndex() == page) VisitChoices(window, step, "[" + name + "] ");
        }
    }
}

} // namespace Sweep
