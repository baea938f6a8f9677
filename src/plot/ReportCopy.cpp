/*
 * Turns report tables and label texts into clipboard text. The list box functions gather the
 * headings and cells as strings and pass them to TableText, which writes each row through
 * AppendTableRow, so the two forms differ only there. For static texts, a label carries its whole
 * text in a property beside the shortened one on show, and SetStaticText and StaticText must agree
 * on that property.
 */
#include "plot/ReportCopy.h"

#include "model/CellText.h"
#include "platform/Platform.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <algorithm>

namespace Graphs {

QString LatexEscaped(const QString& cell)
{
    // One pass over the source characters: the backslashes and braces that a replacement brings in
    // are not read again, so they are not escaped twice.
    QString escaped;
    escaped.reserve(cell.size());
    for (const QChar c : cell) {
        switch (c.unicode()) {
        case '\\': escaped += QStringLiteral("\\textbackslash{}"); break;
        case '~': escaped += QStringLiteral("\\textasciitilde{}"); break;
        case '^': escaped += QStringLiteral("\\textasciicircum{}"); break;
        case '&': case '%': case '$': case '#': case '_': case '{': case '}':
            escaped += QLatin1Char('\\');
            escaped += c;
            break;
        default: escaped += c;
        }
    }
    return escaped;
}

void AppendTableRow(QString& text, const QStringList& cells, bool latex)
{
    const QString separator = latex ? QStringLiteral(" & ") : QStringLiteral("\t");
    const QString rowEnd = latex ? QStringLiteral(" \\\\\n") : QStringLiteral("\n");
    // The row end is written after the last cell, so a row of no cells adds not even an empty
    // line; a hidden heading row relies on this.
    for (qsizetype i = 0; i < cells.size(); ++i) {
        text += latex ? LatexEscaped(cells[i]) : cells[i];
        text += i + 1 < cells.size() ? separator : rowEnd;
    }
}

QString TableText(const QStringList& headings, const std::vector<QStringList>& rows, bool latex)
{
    QString text;
    AppendTableRow(text, headings, latex);
    for (const QStringList& row : rows) AppendTableRow(text, row, latex);
    return text;
}

QString ListBoxString(const QAbstractItemModel& model, bool headingShown,
                      const std::function<QString(int row, int column)>& cell)
{
    // Shift is read when the text is built, not when the list was filled.
    const bool latex = Platform::Modifiers().Shift;
    const int columns = model.columnCount();
    QStringList headings;
    if (headingShown)
        for (int c = 0; c < columns; ++c) headings << model.headerData(c, Qt::Horizontal).toString();
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(std::max(model.rowCount(), 0)));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) cells << cell(r, c);
        rows.push_back(std::move(cells));
    }
    return TableText(headings, rows, latex);
}

QString ListBoxString(const QAbstractItemModel& model, bool headingShown)
{
    return ListBoxString(model, headingShown, [&model](int r, int c) { return model.index(r, c).data().toString(); });
}

QString ListBoxString(const QTableView& box)
{
    if (!box.model()) return QString();
    return ListBoxString(*box.model(), !box.horizontalHeader()->isHidden());
}

void CopyListBox(const QTableView& box) { QGuiApplication::clipboard()->setText(ListBoxString(box)); }

namespace {
// Where a label keeps the whole text it shows the beginning of.
constexpr const char* kWholeText = "WholeText";
} // namespace

void SetStaticText(QLabel& label, const QString& text)
{
    label.setText(CellText::Shown(text));
    // An invalid QVariant removes the property, so a short text set after a long one does not
    // leave the old whole text to be copied.
    label.setProperty(kWholeText, CellText::Shortened(text) ? QVariant(text) : QVariant());
}

QString StaticText(const QLabel& label)
{
    const QVariant whole = label.property(kWholeText);
    return whole.isValid() ? whole.toString() : label.text();
}

void CopyStaticText(const QLabel& text) { QGuiApplication::clipboard()->setText(StaticText(text)); }

int NextItem(const QComboBox& menu)
{
    const int selected = menu.currentIndex();
    // With nothing selected the index is -1, which gives 0 by either branch, in an empty menu too.
    return selected == menu.count() - 1 ? 0 : selected + 1;
}

} // namespace Graphs
