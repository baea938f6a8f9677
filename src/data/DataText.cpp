#include "data/DataText.h"

#include "model/CellNumbers.h"
#include "model/QtText.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include "numerics/StringRoutines.h"
#include "plot/ReportCopy.h"

namespace DataText {

namespace {

const QString EOL = QStringLiteral("\n");

// oneColumn: a file of one column holds no comma, so its reader would take a single space
// in the first value for the delimiter; every space is then protected.
bool NeedsQuotes(const QString& field, bool oneColumn)
{
    if (field == u"*") return true;
    if (oneColumn && field.contains(u' ')) return true;
    if (!field.isEmpty() && (field.front() == u' ' || field.back() == u' ')) return true;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r' || c == u'\t') return true;
        if (c == u' ' && i + 1 < field.size() && field[i + 1] == u' ') return true;
    }
    return false;
}

QString Quoted(const QString& field)
{
    QString q = field;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString Quoted(const QString& field, bool oneColumn) { return NeedsQuotes(field, oneColumn) ? Quoted(field) : field; }

// One line of the file. A line the reader would take for blank (every cell empty or blank)
// quotes its first cell, so that the row is kept; the file's first field is quoted when it
// begins with "{" (the reader would take the file for a brace list) or with a byte-order
// mark (which the reader drops), so that it reads back as written.
QString FileLine(const std::vector<QString>& cells, bool first)
{
    const bool oneColumn = cells.size() == 1;
    bool blank = true;
    QString line;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) line += u',';
        const QString written = Quoted(cells[k], oneColumn);
        blank = blank && written == cells[k] && !TextImport::NotEmpty(cells[k]);
        line += written;
    }
    if (cells.empty()) return line + EOL;
    const QString& lead = cells.front();
    const bool guardLead = first && (lead.startsWith(u'{') || lead.startsWith(QChar(0xFEFF)));
    if ((blank || guardLead) && !NeedsQuotes(lead, oneColumn)) line = Quoted(lead) + line.mid(lead.size());
    return line + EOL;
}

QString TwoDecimals(const QString& cell)
{
    const double x = CellNumbers::LeadingNumber(cell).value_or(0.0);
    return QString::fromStdString(StringRoutines::Format(x, "-0.00"));
}

QString NestedList(const SheetModel& sheet)
{
    QString text = QStringLiteral("{");
    const int rows = sheet.RowCount();
    for (int r = 0; r < rows; ++r) {
        text += u'{';
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            if (c > 0) text += QStringLiteral(", ");
            text += sheet.Cell(r, c);
        }
        text += r + 1 < rows ? QStringLiteral("}, ") + EOL : QStringLiteral("}}");
    }
    return text;
}

QString GroupedLatex(const SheetModel& sheet)
{
    const QString rule = QStringLiteral("\\\\ \\hline");
    QString text;
    QString group;
    int n = 0;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        if (!Text::Equals(sheet.Cell(r, 0), group)) {
            text += rule + EOL;
            n = 0;
            group = sheet.Cell(r, 0);
            text += Graphs::LatexEscaped(group);
        }
        text += QStringLiteral(" & ") + TwoDecimals(sheet.Cell(r, 1));
        if (++n == 5) {
            text += QStringLiteral(" \\\\") + EOL;
            n = 0;
        }
    }
    return text + rule + EOL;
}

QString LatexTen(const SheetModel& sheet)
{
    QString text;
    int n = 0;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        text += QStringLiteral(" & ") + Graphs::LatexEscaped(sheet.Cell(r, 0));
        if (++n == 10) {
            text += QStringLiteral(" \\\\") + EOL;
            n = 0;
        }
    }
    return text + QStringLiteral("\\\\ \\hline") + EOL;
}

// The table form is the report tables' own, so the LaTeX rows escape as theirs do.
QString Table(const SheetModel& sheet, const std::vector<bool>& sliced, bool latex)
{
    QStringList headings;
    for (int c = 0; c < sheet.ColumnCount(); ++c) headings << sheet.Heading(c);
    std::vector<QStringList> rows;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        const std::size_t j = static_cast<std::size_t>(r) + 1;
        if (j >= sliced.size() || !sliced[j]) continue;
        QStringList cells;
        for (int c = 0; c < sheet.ColumnCount(); ++c) cells << sheet.Cell(r, c);
        rows.push_back(std::move(cells));
    }
    return Graphs::TableText(headings, rows, latex);
}

} // namespace

QString SaveText(const SheetModel& sheet)
{
    std::vector<int> kept;
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        if (!sheet.LeftOutOfFile(c)) kept.push_back(c);
    std::vector<QString> cells(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) cells[k] = sheet.Heading(kept[k]);
    QString text = FileLine(cells, true);
    for (int r = 0; r < sheet.RowCount(); ++r) {
        for (std::size_t k = 0; k < kept.size(); ++k) cells[k] = sheet.Cell(r, kept[k]);
        text += FileLine(cells, false);
    }
    return text;
}

QString CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option)
{
    if (shift) return NestedList(sheet);
    if (option && sheet.ColumnCount() == 2) return GroupedLatex(sheet);
    if (option && sheet.ColumnCount() == 1) return LatexTen(sheet);
    return Table(sheet, sliced, option);
}

} // namespace DataText
