#include "model/DecimalComma.h"

#include "model/CellNumbers.h"

#include <QByteArray>

#include <algorithm>
#include <string>
#include <vector>

namespace DecimalComma {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a distinct text of a column makes of its reading as numbers.
enum class Verdict : unsigned char { Unknown, Number, Missing, Other };

Verdict Judge(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // R's read.csv2 reads "Inf" as the number it is; it keeps the column's decimal commas.
    if (IsNumber(view) || CellNumbers::IsInfinity(view)) return Verdict::Number;
    return CellNumbers::IsMissingMarker(QStringView(text)) ? Verdict::Missing : Verdict::Other;
}

} // namespace

bool IsNumber(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool comma = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) ++digits;
        else if (text[i] == ',' && !comma) comma = true;
        else break;
    }
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

void ReadNumbers(CellColumn& column)
{
    using Kind = CellColumn::Kind;
    const int rows = column.Size();
    // Each distinct text is judged once, however many cells hold it.
    std::vector<Verdict> verdicts(static_cast<std::size_t>(column.Texts()) + 1, Verdict::Unknown);
    bool comma = false;
    for (int row = 0; row < rows; ++row) {
        const Kind kind = column.KindAt(row);
        if (kind == Kind::Empty) continue;
        if (kind != Kind::Text) {
            // A number cell is kept in its shortest form, whose point is no decimal mark here.
            char buffer[64];
            if (column.NumberText(row, buffer).find('.') != std::string_view::npos) return;
            continue;
        }
        const auto code = static_cast<std::size_t>(column.Code(row));
        Verdict& verdict = verdicts[code];
        if (verdict == Verdict::Unknown) {
            verdict = Judge(column.TextOfCode(column.Code(row)));
            if (verdict == Verdict::Number && column.TextOfCode(column.Code(row)).contains(u',')) comma = true;
        }
        if (verdict == Verdict::Other) return;
    }
    if (!comma) return;
    // The texts as UTF-8, each number's comma a point.
    std::vector<std::string> texts(verdicts.size());
    for (std::size_t code = 1; code < verdicts.size(); ++code) {
        if (verdicts[code] == Verdict::Unknown) continue; // a text no cell holds any more
        const QByteArray bytes = column.TextOfCode(static_cast<int>(code)).toUtf8();
        texts[code].assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (verdicts[code] == Verdict::Number) std::replace(texts[code].begin(), texts[code].end(), ',', '.');
    }
    CellColumn read;
    read.Reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const Kind kind = column.KindAt(row);
        char buffer[64];
        if (kind == Kind::Empty) read.AppendUtf8({});
        else if (kind == Kind::Text) read.AppendUtf8(texts[static_cast<std::size_t>(column.Code(row))]);
        else read.AppendUtf8(column.NumberText(row, buffer));
    }
    read.FinishAppending();
    column = std::move(read);
}

} // namespace DecimalComma
