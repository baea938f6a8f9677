#include "model/OpeningCost.h"

#include "model/CellColumn.h"
#include "model/TextImport.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace OpeningCost {

namespace {

// Bytes per row of a column's arrays: its kinds, its numbers, its text codes.
constexpr double kindBytes = 1;
constexpr double numberBytes = 8;
constexpr double codeBytes = 4;
// A distinct text: its string's header and its entries in the column's index and list,
// beside two bytes a character.
constexpr double textBytes = 72;
// The model, per row: a categorical column's level codes; a numeric column of few
// distinct values, categorical too, adds text codes and level codes.
constexpr double levelCodeBytes = 4;
constexpr double groupBytes = 8;
// A row heading of the sheet's view, for the rows it is given at first.
constexpr double rowHeadingBytes = 12;
constexpr double viewRows = 1e6;
// A numeric column of at most this part of distinct values among its rows is categorical
// too (as the classification decides).
constexpr double groupShare = 0.2;

// What the first lines say of one column, counted in the rows read.
struct ColumnLook {
    double numbers = 0;       // number cells
    double texts = 0;         // text cells
    double distinctTexts = 0; // distinct texts
    double textChars = 0;     // characters of the distinct texts
    double distinctNumbers = 0;
    bool categorical = true;  // the first cell that is not empty is not a number
};

ColumnLook Look(const CellColumn& column)
{
    ColumnLook look;
    std::unordered_set<double> numbers;
    bool decided = false;
    for (int r = 0; r < column.Size(); ++r) {
        const CellColumn::Kind kind = column.KindAt(r);
        if (kind == CellColumn::Kind::Empty) continue;
        const bool number = kind != CellColumn::Kind::Text;
        if (!decided) look.categorical = !number;
        decided = true;
        if (number) {
            ++look.numbers;
            numbers.insert(column.Value(r));
        } else {
            ++look.texts;
        }
    }
    look.distinctNumbers = static_cast<double>(numbers.size());
    look.distinctTexts = column.Texts();
    for (int code = 1; code <= column.Texts(); ++code) look.textChars += column.TextOfCode(code).size();
    return look;
}

// The first lines of head: cut after its last line break when the file goes on beyond it,
// so that no line is read in part. A head without a line break is one line, read as it is.
QByteArrayView Sample(QByteArrayView head, std::int64_t fileSize)
{
    if (head.size() >= fileSize) return head;
    const qsizetype lastBreak = std::max(head.lastIndexOf('\n'), head.lastIndexOf('\r'));
    return lastBreak > 0 ? head.first(lastBreak + 1) : head;
}

} // namespace

std::int64_t Estimate(QByteArrayView head, std::int64_t fileSize)
{
    if (fileSize <= 0 || head.isEmpty()) return 0;
    const QByteArrayView sample = Sample(head, fileSize);
    const TextImport::Table table = TextImport::ReadBytes(sample);
    // The file's rows are as many per byte as the first lines'.
    const double scale = static_cast<double>(fileSize) / static_cast<double>(sample.size());
    const double sampleRows = std::max(table.Rows, 1);
    const double rows = table.Rows * scale;
    double held = 0;
    double model = rowHeadingBytes * std::min(rows, viewRows);
    for (const CellColumn& column : table.Columns) {
        const ColumnLook look = Look(column);
        held += rows * (kindBytes + (look.numbers > 0 ? numberBytes : 0) + (look.texts > 0 ? codeBytes : 0));
        // Mostly distinct texts go on being distinct; a few levels stay a few.
        const bool identifier = look.distinctTexts > 0.5 * look.texts && look.distinctTexts >= 16;
        const double distinct = identifier ? look.texts * scale : look.distinctTexts;
        const double chars = look.distinctTexts > 0 ? look.textChars / look.distinctTexts : 0;
        held += distinct * (textBytes + 2 * chars);
        if (look.categorical) model += rows * levelCodeBytes;
        else if (look.distinctNumbers <= groupShare * sampleRows) model += rows * groupBytes;
    }
    // A text that is not UTF-8 is decoded whole (two bytes a character) and written back
    // as UTF-8 beside the file's bytes before it is read.
    const double bytes = static_cast<double>(fileSize) * (sample.isValidUtf8() ? 1 : 4);
    const double need = std::max(bytes + held, held + model);
    return static_cast<std::int64_t>(std::min(need, 9e18));
}

QString Refusal(std::int64_t need, std::int64_t available)
{
    // Both in one unit: gigabytes, or megabytes when both are below one gigabyte.
    constexpr double gigabyte = 1024.0 * 1024.0 * 1024.0;
    constexpr double megabyte = 1024.0 * 1024.0;
    const bool large = std::max(need, available) >= gigabyte;
    const double unit = large ? gigabyte : megabyte;
    const char* name = large ? " GB" : " MB";
    std::string needText;
    std::string availableText;
    // More figures until they differ, so a need never reads as what is available.
    for (int figures = 2; figures <= 6; ++figures) {
        needText = StringRoutines::SigFigs(static_cast<double>(need) / unit, figures);
        availableText = StringRoutines::SigFigs(static_cast<double>(available) / unit, figures);
        if (needText != availableText) break;
    }
    return QStringLiteral("It needs about %1%2 and this machine has %3%4 available")
        .arg(QString::fromStdString(needText), QLatin1String(name), QString::fromStdString(availableText),
             QLatin1String(name));
}

} // namespace OpeningCost
