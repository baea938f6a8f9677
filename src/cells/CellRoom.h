#pragma once
// The room a list's column needs to draw a text whole: the one rule of the report lists,
// the term lists and the data sheet. A cell draws its text in its rectangle (the column less
// the grid line, when the view shows its grid), less the style's margins beside the text and,
// in a cell with a check box, the box with its own margins; Qt elides the text (or breaks
// it, where the view wraps) whenever its exact width exceeds what is left, by any fraction
// of a pixel. So a column gets the exact width rounded up, never a width already rounded.
//
// A text is measured and drawn at most kShownCharacters long (model/CellText.h, the rule the
// sheet's cells give their texts by): a cell of a longer text shows its beginning and an
// ellipsis.
#include "model/CellText.h"
#include "cells/NumberShape.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringView>

class QAbstractItemView;
class QHeaderView;

namespace CellRoom {

using CellText::kShownCharacters;
using CellText::Shortened;
using CellText::Shown;

// The exact width the text's line takes in that font: its advance, and what its last
// character reaches beyond it (the room a line needs not to be broken there).
qreal TextWidth(const QFontMetricsF& metrics, const QString& shown);

// What a column of the view takes beside a cell's text: the grid line, the style's text
// margins and, with a check box, the box and its margins, as the style lays a cell out.
class Beside {
public:
    explicit Beside(const QAbstractItemView& view);
    // The room read from a view before, for measuring away from it.
    Beside(int plain, int checkable) : plain_(plain), checkable_(checkable) {}
    // The width a column needs to draw the text whole in those metrics (the cell's font).
    int Needed(const QFontMetricsF& metrics, const QString& text, bool checkable) const;
    int Plain() const { return plain_; }
    int Checkable() const { return checkable_; }

private:
    int plain_ = 0;
    int checkable_ = 0;
};

// The most room a cell needs for any text of a number shape in a font: each digit as wide
// as the widest digit, the minus and the point their own widths, every pair of neighbours
// kerned by the most any pair of those characters is, and the last one's overhang the most
// any of them has. Digits, minus and point are shaped pair by pair (no script shaping
// reaches them), so no text of that shape is wider.
class NumberRoom {
public:
    NumberRoom(const Beside& beside, const QFontMetricsF& metrics);
    int Needed(const NumberShape& shape) const;

private:
    int beside_ = 0;
    qreal digit_ = 0, minus_ = 0, point_ = 0, kern_ = 0, overhang_ = 0;
};

// The width a header's section needs to draw its heading whole as the header draws it: the
// text's exact width in the header's font (bold where the header highlights sections),
// rounded up, and what the style keeps beside it in the section: its margins and, where the
// header shows a sort indicator, the indicator's room.
int HeadingNeeded(const QHeaderView& header, int section);

} // namespace CellRoom
