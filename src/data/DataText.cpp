#include "data/DataText.h"

#include "data/CellNumbers.h"
#include "data/QtText.h"
#include "data/SheetModel.h"

#include "numerics/StringRoutines.h"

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

QString Quoted(const QString& field, bool oneColumn)
{
    if (!NeedsQuotes(field, oneColumn)) return field;
    QString q = field;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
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
            text += group;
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
        text += QStringLiteral(" & ") + sheet.Cell(r, 0);
        if (++n == 10) {
            text += QStringLiteral(" \\\\") + EOL;
            n = 0;
        }
    }
    return text + QStringLiteral("\\\\ \\hline") + EOL;
}

QString Table(const SheetModel& sheet, const std::vector<bool>& sliced, const QString& separator,
              const QString& lineEnd)
{
    QString text;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        if (c > 0) text += separator;
        text += sheet.Heading(c);
    }
    text += lineEnd;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        const std::size_t j = static_cast<std::size_t>(r) + 1;
        if (j >= sliced.size() || !sliced[j]) continue;
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            if (c > 0) text += separator;
            text += sheet.Cell(r, c);
        }
        text += lineEnd;
    }
    return text;
}

} // namespace

QString SaveText(const SheetModel& sheet)
{
    std::vector<int> kept;
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        if (!Text::Equals(sheet.Heading(c), u"Residuals")) kept.push_back(c);
    QString text;
    auto line = [&](auto cellOf) {
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (k > 0) text += u',';
            text += Quoted(cellOf(kept[k]), kept.size() == 1);
        }
        text += EOL;
    };
    line([&](int c) { return sheet.Heading(c); });
    for (int r = 0; r < sheet.RowCount(); ++r) line([&](int c) { return sheet.Cell(r, c); });
    return text;
}

QString CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option)
{
    if (shift) return NestedList(sheet);
    if (option && sheet.ColumnCount() == 2) return GroupedLatex(sheet);
    if (option && sheet.ColumnCount() == 1) return LatexTen(sheet);
    if (option) return Table(sheet, sliced, QStringLiteral(" & "), QStringLiteral(" \\\\") + EOL);
    return Table(sheet, sliced, QStringLiteral("\t"), EOL);
}

} // namespace DataText
