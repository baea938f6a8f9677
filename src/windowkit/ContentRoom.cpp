/*
 * Measures in pixels how far a control's content exceeds the space it has. Missing picks the
 * measurement by the control's class, handing lists and plain text fields to helpers, and clamps
 * the result, so the helpers may return negative numbers when there is room to spare.
 */
#include "windowkit/ContentRoom.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// What the rows of a list view need beyond its viewport, adding rows until they pass `most`.
int ListMissing(const QListView& list, int most)
{
    const QAbstractItemModel* model = list.model();
    // Only a single downward column is the sum of its rows; other flows report nothing missing.
    if (!model || list.flow() != QListView::TopToBottom) return 0;
    const int rows = model->rowCount(list.rootIndex());
    int height = 0;
    // With most at 1000 and rows of 20 pixels without spacing, the loop stops after 51 rows at
    // 1020; a viewport of 300 then gives 720.
    for (int r = 0; r < rows && height <= most; ++r) {
        if (list.isRowHidden(r)) continue;
        height += list.sizeHintForRow(r) + 2 * list.spacing();
    }
    return height - list.viewport()->height();
}

// The lines of a text field beyond its viewport.
int PlainTextMissing(const QPlainTextEdit& field)
{
    const QTextDocument* document = field.document();
    const int lines = std::max(document->lineCount(), 1);
    // A plain text document reports its size in lines, not pixels, so height is built from line
    // spacing plus the top and bottom margins.
    const int height = lines * field.fontMetrics().lineSpacing() + 2 * static_cast<int>(document->documentMargin());
    return height - field.viewport()->height();
}

} // namespace

namespace ContentRoom {

int Missing(const QWidget& control, int most)
{
    int missing = 0;
    if (const auto* table = qobject_cast<const QTableView*>(&control)) {
        // The header keeps the sum of its rows' heights.
        missing = std::min(table->verticalHeader()->length(), most + 1) - table->viewport()->height();
    } else if (const auto* list = qobject_cast<const QListView*>(&control)) {
        missing = ListMissing(*list, most);
    } else if (const auto* field = qobject_cast<const QPlainTextEdit*>(&control)) {
        missing = PlainTextMissing(*field);
    } else if (const auto* text = qobject_cast<const QTextEdit*>(&control)) {
        missing = static_cast<int>(text->document()->size().height()) - text->viewport()->height();
    } else if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->wordWrap()) {
        missing = label->heightForWidth(label->width()) - label->height();
    }
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    return std::clamp(missing, 0, std::max(most, 0));
}

} // namespace ContentRoom
