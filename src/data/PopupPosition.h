#pragma once
// A variable popup item keeps the position of its variable in the list it was filled from
// (Variable for the variable popups, ContinuousVariable or CategoricalVariable for the
// others, all from 1) as its item data; a leading "None" item holds 0. Every lookup from a
// popup choice goes by that position, never by the item's text, so that headings differing
// only in letter case, or repeated, stay apart. A categorical or numeric item also keeps its
// variable's column, which a reclassification leaves in place while positions move.
//
// A variable item also keeps the kind of list it names a place of (PopupKind), so that the
// windows' choices follow their columns when columns are inserted or deleted
// (data/PopupColumns.h); an item whose column went keeps the change that took it away.
//
// An item shows at most the beginning of a long name (CellText::Shown, as a list's cell
// does), and keeps the whole name, which is what a window computes with, names a plot or
// a new column by, and saves (PopupText).
#include "model/CellText.h"

#include <QComboBox>

inline constexpr int kPopupColumnRole = Qt::UserRole + 1;
// The whole text of an item that shows only its beginning.
inline constexpr int kPopupWholeTextRole = Qt::UserRole + 2;
// The kind of the variable an item names (PopupKind), and, for an item whose column was
// deleted, the change that deleted it.
inline constexpr int kPopupKindRole = Qt::UserRole + 3;
inline constexpr int kPopupGoneRole = Qt::UserRole + 4;
enum class PopupKind { Variable = 1, Categorical = 2, Numeric = 3 };
// A variable popup keeps, as this property, the list it is filled from (an int of
// VariableLists::Kind), so that it is filled again from that list at every change of the
// document (data/PopupColumns.h).
inline constexpr const char* kPopupListProperty = "variableList";

// Adds an item showing the text as a list's cell shows it, holding `data` as its item data.
inline void AddShownItem(QComboBox* popup, const QString& text, const QVariant& data = QVariant())
{
    popup->addItem(CellText::Shown(text), data);
    if (CellText::Shortened(text)) popup->setItemData(popup->count() - 1, text, kPopupWholeTextRole);
}

// The whole text of item i (the current item when i < 0); empty for none.
inline QString PopupText(const QComboBox* popup, int i = -1)
{
    if (i < 0) i = popup->currentIndex();
    if (i < 0 || i >= popup->count()) return {};
    const QVariant whole = popup->itemData(i, kPopupWholeTextRole);
    return whole.isValid() ? whole.toString() : popup->itemText(i);
}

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

// The first item whose whole text (PopupText) is that text; -1 for none.
inline int FindPopupText(const QComboBox* popup, const QString& text)
{
    if (CellText::Shortened(text)) return popup->findData(text, kPopupWholeTextRole, Qt::MatchExactly);
    return popup->findText(text, Qt::MatchExactly);
}

// Adds an item naming the variable at position of its kind's list, kept in column c.
inline void AddVariableItem(QComboBox* popup, const QString& name, int position, int column, PopupKind kind)
{
    AddShownItem(popup, name, position);
    popup->setItemData(popup->count() - 1, column, kPopupColumnRole);
    popup->setItemData(popup->count() - 1, static_cast<int>(kind), kPopupKindRole);
}

// True when item i (the current item when i < 0) names a variable whose column was deleted.
inline bool PopupGone(const QComboBox* popup, int i = -1)
{
    if (i < 0) i = popup->currentIndex();
    return i >= 0 && i < popup->count() && popup->itemData(i, kPopupGoneRole).isValid();
}

// True when item i (the current item when i < 0) names a variable whose column is still in
// the data but no longer of its popup's kind (made numeric or categorical since): it names
// no place (position 0), and stays only while it is the choice.
inline bool PopupOutOfKind(const QComboBox* popup, int i = -1)
{
    if (i < 0) i = popup->currentIndex();
    return i >= 0 && i < popup->count() && popup->itemData(i, kPopupKindRole).isValid() && !PopupGone(popup, i) &&
           PopupPosition(popup, i) == 0;
}
