#pragma once
// A variable popup item keeps the position of its variable in the list it was filled from
// (Variable for the variable popups, ContinuousVariable or CategoricalVariable for the
// others, all from 1) as its item data; a leading "None" item holds 0. Every lookup from a
// popup choice goes by that position, never by the item's text, so that headings differing
// only in letter case, or repeated, stay apart. A categorical or numeric item also keeps its
// variable's column, which a reclassification leaves in place while positions move.
#include <QComboBox>

inline constexpr int kPopupColumnRole = Qt::UserRole + 1;

// The position held by item i (the current item when i < 0); 0 for none.
inline int PopupPosition(const QComboBox* popup, int i = -1)
{
    if (i < 0) i = popup->currentIndex();
    if (i < 0 || i >= popup->count()) return 0;
    bool ok = false;
    const int position = popup->itemData(i).toInt(&ok);
    return ok ? position : 0;
}

// The column of the variable item i names (the current item when i < 0); 0 for none.
inline int PopupColumn(const QComboBox* popup, int i = -1)
{
    if (i < 0) i = popup->currentIndex();
    if (i < 0 || i >= popup->count()) return 0;
    bool ok = false;
    const int column = popup->itemData(i, kPopupColumnRole).toInt(&ok);
    return ok ? column : 0;
}

// Adds an item naming the variable at position of its kind's list, kept in column c.
inline void AddVariableItem(QComboBox* popup, const QString& name, int position, int column)
{
    popup->addItem(name, position);
    popup->setItemData(popup->count() - 1, column, kPopupColumnRole);
}
