#pragma once
// Reading the choice of a popup: a variable popup by the position its item keeps
// (data/PopupPosition.h), a fixed popup by the place of its item; and the page a tab panel
// shows by its place.
#include "data/PopupPosition.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <vector>

// A fixed popup's items and a tab panel's pages each carry the value of the enumeration they
// name (MakePopup stores an item's place in its caption list, AddPage a page's), and the choice
// is read from that value, never from a count typed beside the call.

// The value of an enumeration the current item of a popup carries; fallback when nothing is
// selected or the item carries none.
template <class Enumeration>
Enumeration ItemOf(const QComboBox* menu, Enumeration fallback)
{
    const int i = menu->currentIndex();
    if (i < 0) return fallback;
    bool ok = false;
    const int value = menu->itemData(i).toInt(&ok);
    return ok ? static_cast<Enumeration>(value) : fallback;
}

// Adds a page to a tab panel carrying the value it names (its place in the panel: the panel's
// pages are listed in tab order by an enumeration); returns that place.
inline int AddPage(QTabWidget* panel, QWidget* page, const QString& caption)
{
    const int place = panel->addTab(page, caption);
    panel->tabBar()->setTabData(place, place);
    return place;
}

// The page a tab panel shows, as the value of an enumeration its tab carries; fallback when
// it shows none or the tab carries none.
template <class Page>
Page ShownPage(const QTabWidget* panel, Page fallback)
{
    const int i = panel->currentIndex();
    if (i < 0) return fallback;
    bool ok = false;
    const int value = panel->tabBar()->tabData(i).toInt(&ok);
    return ok ? static_cast<Page>(value) : fallback;
}

// The labels from index 1 up to `count` (at most the labels there are), as popup items.
inline QStringList LevelItems(const std::vector<QString>& labels, int count)
{
    QStringList items;
    const int n = std::min(count, static_cast<int>(labels.size()) - 1);
    items.reserve(std::max(n, 0));
    for (int i = 1; i <= n; ++i) items.append(labels[static_cast<std::size_t>(i)]);
    return items;
}

// Puts level items (LevelItems) into a popup after its items, each keeping its level's code
// (from 1) as its item data, in one insertion: a variable of many levels does not add its
// items one by one. Each shows at most the beginning of a long level (AddShownItem).
inline void AddLevelItems(QComboBox* menu, const QStringList& texts)
{
    auto* items = qobject_cast<QStandardItemModel*>(menu->model());
    if (!items) {
        for (int i = 0; i < texts.size(); ++i) AddShownItem(menu, texts[i], i + 1);
        return;
    }
    QList<QStandardItem*> row;
    row.reserve(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new QStandardItem(CellText::Shown(texts[i]));
        item->setData(i + 1, Qt::UserRole);
        if (CellText::Shortened(texts[i])) item->setData(texts[i], kPopupWholeTextRole);
        row.append(item);
    }
    items->invisibleRootItem()->appendRows(row);
}

// Puts the labels from index 1 up to `count` into a popup so.
inline void AddLevelItems(QComboBox* menu, const std::vector<QString>& labels, int count)
{
    AddLevelItems(menu, LevelItems(labels, count));
}

// The code of the level a popup filled by AddLevelItems shows, while that code is still
// one of the `levels` the variable has; 0 for none.
inline int ChosenLevelCode(const QComboBox* menu, int levels)
{
    const int code = PopupPosition(menu);
    return code >= 1 && code <= levels ? code : 0;
}
