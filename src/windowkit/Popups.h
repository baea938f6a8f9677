#pragma once
// Reading the choice of a popup: a variable popup by the position its item keeps
// (data/PopupPosition.h), a fixed popup by the place of its item; and the page a tab panel
// shows by its place.
#include "data/PopupPosition.h"

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <vector>

// A popup whose items stand, by place, for the values of an enumeration (in its order);
// fallback when nothing is selected.
template <class Enumeration>
Enumeration ItemOf(const QComboBox* menu, int items, Enumeration fallback)
{
    const int i = menu->currentIndex();
    return i >= 0 && i < items ? static_cast<Enumeration>(i) : fallback;
}

// The page a tab panel shows, as the value of an enumeration listing its pages in tab order;
// fallback when it shows none of them.
template <class Page>
Page ShownPage(const QTabWidget* panel, int pages, Page fallback)
{
    const int i = panel->currentIndex();
    return i >= 0 && i < pages ? static_cast<Page>(i) : fallback;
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

// Puts those labels into a popup after its items, in one insertion: a variable of many
// levels does not add its items one by one.
inline void AddLevelItems(QComboBox* menu, const std::vector<QString>& labels, int count)
{
    menu->addItems(LevelItems(labels, count));
}
