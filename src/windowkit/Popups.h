#pragma once
// Reading the choice of a popup: a variable popup by the position its item keeps
// (data/PopupPosition.h), a fixed popup by the place of its item (a level popup by the label
// its item keeps, windowkit/LevelPopup.h); and the page a tab panel shows by its place.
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
