#include "data/DataText.h"

#include "model/CellNumbers.h"
#include "model/QtText.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"

#include "numerics/StringRoutines.h"
#include "plot/ReportCopy.h"

#include <algorithm>
#include <limits>

namespace DataText {

namespace {

const QString EOL = QStringLiteral("\n");

// oneColumn: a file of one column holds no comma, so its reader would take a single space
// in the first value for the delimiter; every space is then protected. A semicolon is
// protected too: a first line holding one outside quotes, and a next line of as many (or
// none), would be read as separated by semicolons.
bool NeedsQuotes(const QString& field, bool oneColumn)
{
    // Unquoted, either would read back as a missing value.
    if (field == u"*" || field == u"NA") return true;
    if (oneColumn && field.contains(u' ')) return true;
    if (!field.isEmpty() && (field.front() == u' ' || field.back() == u' ')) return true;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u',' || c == u';' || c == u'"' || c == u'\n' || c == u'\r' || c == u'\t') return true;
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

// Stops a clipboard text whose memory would grow past its limit: after each row the whole
// text's need is projected from the rows written so far, so a table too large is given up
// early, long before its text has taken the memory. The clipboard holds two bytes a
// character, as much again while the text grows, and its UTF-8 form when it hands the text
// to another program: one to four bytes a character, counted as the text grows.
class Budget {
public:
    Budget(std::int64_t most, int rows) : most_(most), rows_(std::max(rows, 1)) {}
    // After the row of index r: false once the text projects past the limit.
    bool Fits(int r, const QString& text)
    {
        for (; counted_ < text.size(); ++counted_) utf8_ += Utf8Bytes(text[counted_].unicode());
        const double written = 4.0 * static_cast<double>(text.size()) + static_cast<double>(utf8_);
        const double projected = written * rows_ / std::max(r + 1, 1);
        if (projected <= static_cast<double>(most_)) return true;
        refused_ = static_cast<std::int64_t>(std::min(projected, 9e18));
        return false;
    }
    std::int64_t Refused() const { return refused_; }

private:
    // The UTF-8 bytes of a UTF-16 unit: a surrogate is half of a four-byte character.
    static int Utf8Bytes(char16_t unit) { return unit < 0x80 ? 1 : unit < 0x800 ? 2 : QChar::isSurrogate(unit) ? 2 : 3; }

    std::int64_t most_;
    int rows_;
    qsizetype counted_ = 0; // the characters whose UTF-8 bytes utf8_ holds
    std::int64_t utf8_ = 0;
    std::int64_t refused_ = 0;
};

QString NestedList(const SheetModel& sheet, Budget& budget)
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
        if (!budget.Fits(r, text)) return QString();
    }
    return text;
}

QString GroupedLatex(const SheetModel& sheet, Budget& budget)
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
        if (!budget.Fits(r, text)) return QString();
    }
    return text + rule + EOL;
}

QString LatexTen(const SheetModel& sheet, Budget& budget)
{
    QString text;
    int n = 0;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        text += QStringLiteral(" & ") + Graphs::LatexEscaped(sheet.Cell(r, 0));
        if (++n == 10) {
            text += QStringLiteral(" \\\\") + EOL;
            n = 0;
        }
        if (!budget.Fits(r, text)) return QString();
    }
    return text + QStringLiteral("\\\\ \\hline") + EOL;
}

// The table form is the report tables' own, so the LaTeX rows escape as theirs do.
QString Table(const SheetModel& sheet, const std::vector<bool>& sliced, bool latex, Budget& budget)
{
    QStringList cells;
    for (int c = 0; c < sheet.ColumnCount(); ++c) cells << sheet.Heading(c);
    QString text;
    Graphs::AppendTableRow(text, cells, latex);
    for (int r = 0; r < sheet.RowCount(); ++r) {
        const std::size_t j = static_cast<std::size_t>(r) + 1;
        if (j >= sliced.size() || !sliced[j]) continue;
        for (int c = 0; c < sheet.ColumnCount(); ++c) cells[c] = sheet.Cell(r, c);
        Graphs::AppendTableRow(text, cells, latex);
        if (!budget.Fits(r, text)) return QString();
    }
    return text;
}

} // namespace

std::vector<int> SavedColumns(const SheetModel& sheet)
{
    std::vector<int> saved;
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        if (!sheet.LeftOutOfFile(c)) saved.push_back(c);
    return saved;
}

SavedSheet SheetToSave(const SheetModel& sheet)
{
    SavedSheet saved;
    saved.Rows = sheet.RowCount();
    for (const int c : SavedColumns(sheet)) {
        saved.Headings.push_back(sheet.Heading(c));
        saved.Columns.push_back(sheet.Column(c).Snapshot());
    }
    return saved;
}

SaveLines::SaveLines(const SheetModel& sheet) : SaveLines(SheetToSave(sheet)) {}

SaveLines::SaveLines(SavedSheet sheet) : sheet_(std::move(sheet))
{
    cells_.resize(sheet_.Columns.size());
}

double SaveLines::Done() const { return sheet_.Rows > 0 ? std::min(1.0, static_cast<double>(next_) / sheet_.Rows) : 1.0; }

double SaveLines::Cells() const { return static_cast<double>(sheet_.Rows) * static_cast<double>(sheet_.Columns.size()); }

bool SaveLines::Next(QByteArray& block)
{
    if (next_ > sheet_.Rows) return false;
    if (next_ == 0) {
        for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k] = sheet_.Headings[k];
        block += FileLine(cells_, true).toUtf8();
        ++next_;
    }
    // Rows until this call has added about BlockBytes (a row longer than that is a block of its
    // own), whatever the block held before.
    const qsizetype start = block.size();
    for (; next_ <= sheet_.Rows && block.size() - start < BlockBytes; ++next_) {
        for (std::size_t k = 0; k < cells_.size(); ++k) {
            const CellColumn& column = sheet_.Columns[k];
            cells_[k] = next_ - 1 < column.Size() ? column.Text(next_ - 1) : QString();
        }
        block += FileLine(cells_, false).toUtf8();
    }
    return true;
}

CopiedText CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option,
                    std::int64_t mostBytes)
{
    Budget budget(mostBytes, sheet.RowCount());
    CopiedText copied;
    if (shift) copied.Text = NestedList(sheet, budget);
    else if (option && sheet.ColumnCount() == 2) copied.Text = GroupedLatex(sheet, budget);
    else if (option && sheet.ColumnCount() == 1) copied.Text = LatexTen(sheet, budget);
    else copied.Text = Table(sheet, sliced, option, budget);
    copied.RefusedBytes = budget.Refused();
    return copied;
}

CopiedText RangeText(const SheetModel& sheet, const std::vector<int>& rows, const std::vector<int>& columns,
                     std::int64_t mostBytes)
{
    Budget budget(mostBytes, static_cast<int>(rows.size()));
    CopiedText copied;
    QStringList cells;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        cells.clear();
        for (int c : columns) cells << sheet.Cell(rows[i], c);
        Graphs::AppendTableRow(copied.Text, cells, false);
        if (!budget.Fits(static_cast<int>(i), copied.Text)) {
            copied.Text.clear();
            break;
        }
    }
    copied.RefusedBytes = budget.Refused();
    return copied;
}

QString CopyText(const SheetModel& sheet, const std::vector<bool>& sliced, bool shift, bool option)
{
    return CopyText(sheet, sliced, shift, option, std::numeric_limits<std::int64_t>::max()).Text;
}

} // namespace DataText
