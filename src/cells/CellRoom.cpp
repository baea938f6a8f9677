#include "cells/CellRoom.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace CellRoom {

namespace {

// The width of the cell the style is asked to lay out, to learn what it keeps beside the text.
constexpr int kProbeWidth = 1000;
// The widest a column is made (QHeaderView keeps section sizes well below this).
constexpr qreal kWidest = 32000;

int StyleBeside(const QAbstractItemView& view, bool checkable)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.rect = QRect(0, 0, kProbeWidth, option.fontMetrics.height() + 4);
    option.features = QStyleOptionViewItem::HasDisplay;
    if (checkable) option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The whole rectangle beside the check box, as a table's cells have it (otherwise the
    // style gives the text's own size, bounded by that rectangle).
    option.showDecorationSelected = true;
    const QStyle* style = view.style();
    // The style then draws the text this far in from either side of that rectangle
    // (QCommonStyle's item text margin).
    const int display = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view).width();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const auto* table = qobject_cast<const QTableView*>(&view);
    const int grid = table && table->showGrid() ? 1 : 0;
    return kProbeWidth - display + 2 * textMargin + grid;
}

} // namespace

qreal TextWidth(const QFontMetricsF& metrics, const QString& shown)
{
    if (shown.isEmpty()) return 0;
    const qreal advance = metrics.horizontalAdvance(shown);
    // A last character drawn past its advance (a negative right bearing) needs that room too.
    const QChar last = shown.back();
    const qreal overhang = last.isSurrogate() ? 0 : std::max<qreal>(0, -metrics.rightBearing(last));
    return advance + overhang;
}

Beside::Beside(const QAbstractItemView& view) : plain_(StyleBeside(view, false)), checkable_(StyleBeside(view, true)) {}

int Beside::Needed(const QFontMetricsF& metrics, const QString& text, bool checkable) const
{
    const qreal width = text.isEmpty() ? 0 : std::min(std::ceil(TextWidth(metrics, Shown(text))), kWidest);
    return static_cast<int>(width) + (checkable ? checkable_ : plain_);
}

NumberRoom::NumberRoom(const Beside& beside, const QFontMetricsF& metrics) : beside_(beside.Plain())
{
    const QString characters = QStringLiteral("0123456789-.");
    auto advance = [&](QChar c) { return metrics.horizontalAdvance(QString(c)); };
    for (const QChar c : characters) {
        if (c.isDigit()) digit_ = std::max(digit_, advance(c));
        overhang_ = std::max<qreal>(overhang_, -metrics.rightBearing(c));
        for (const QChar d : characters)
            kern_ = std::max(kern_, metrics.horizontalAdvance(QString(c) + d) - advance(c) - advance(d));
    }
    minus_ = advance(u'-');
    point_ = advance(u'.');
}

int NumberRoom::Needed(const NumberShape& shape) const
{
    const int characters = shape.Digits + (shape.Minus ? 1 : 0) + (shape.Point ? 1 : 0);
    if (characters <= 0) return beside_;
    const qreal width = shape.Digits * digit_ + (shape.Minus ? minus_ : 0) + (shape.Point ? point_ : 0) +
                        (characters - 1) * kern_ + overhang_;
    return static_cast<int>(std::min(std::ceil(width), kWidest)) + beside_;
}

int HeadingNeeded(const QHeaderView& header, int section)
{
    const QString text = Shown(header.model() ? header.model()->headerData(section, header.orientation()).toString() : QString());
    // A section of the probe's width, as tall as the header: the style's label rectangle in it
    // tells what the section keeps beside its text.
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = header.orientation();
    if (header.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.text = text;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
        option.sortIndicator = QStyleOptionHeader::SortDown;
    option.rect = QRect(0, 0, kProbeWidth, std::max(header.height(), header.sizeHint().height()));
    const int beside = kProbeWidth - header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
    QFont font = header.font();
    if (header.highlightSections()) font.setBold(true);
    const qreal width = text.isEmpty() ? 0 : std::min(std::ceil(TextWidth(QFontMetricsF(font), text)), kWidest);
    return static_cast<int>(width) + beside;
}

} // namespace CellRoom
