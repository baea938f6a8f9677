#pragma once
// Reading the choice of a popup: a variable popup by the position its item keeps
// (data/PopupPosition.h), a fixed popup by the place of its item.
#include "data/PopupPosition.h"

#include <QComboBox>

// A popup whose items stand, by place, for the values of an enumeration (in its order);
// fallback when nothing is selected.
template <class Enumeration>
Enumeration ItemOf(const QComboBox* menu, int items, Enumeration fallback)
{
    const int i = menu->currentIndex();
    return i >= 0 && i < items ? static_cast<Enumeration>(i) : fallback;
}
