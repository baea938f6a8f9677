/*
 * Stores a column of cell texts compactly: a number whose text can be rebuilt from its double is
 * kept as that double, another text as a code into a shared list, an empty cell by its kind alone.
 * Setting or appending a cell first settles the kind, then Store writes the arrays, which run
 * parallel by row. Values and codes have no array until a row needs one. Texts given as UTF-8
 * bytes are looked up in an index of their own, kept while appending.
 */
#include "data/CellColumn.h"

#include "data/CellNumbers.h"
#include "data/TextDecoding.h"

#include <QHashFunctions>

#include <charconv>
#include <cmath>

namespace {

char32_t Unit(QStringView text, std::size_t i) { return text[static_cast<qsizetype>(i)].unicode(); }
// Goes through unsigned char because a plain char may be signed, and a byte from 0x80 up would
// then widen to a huge value.
char32_t Unit(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// The shortest round-trip text of a value in one form; empty when the fixed form would be
// longer than any cell worth keeping as a number.
std::string_view Written(double value, CellColumn::Kind kind, char (&buffer)[64])
{
    const auto format = kind == CellColumn::Kind::Fixed ? std::chars_format::fixed : std::chars_format::scientific;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (result.ec != std::errc()) return {};
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

// How a text would be kept: the number kind when the text is a number written exactly as
// one of the shortest forms of its value, else Text.
template <class View>
CellColumn::Kind NumberKind(View text, double& value)
{
    if (text.size() == 0 || text.size() > 40 || !CellNumbers::IsNumber(text)) return CellColumn::Kind::Text;
    const std::optional<double> number = CellNumbers::LeadingNumber(text);
    if (!number || !std::isfinite(*number)) return CellColumn::Kind::Text;
    value = *number;
    char buffer[64];
    for (const CellColumn::Kind kind : {CellColumn::Kind::Fixed, CellColumn::Kind::Scientific}) {
        const std::string_view written = Written(value, kind, buffer);
        // The length alone turns away many near misses: "1.50" reads as 1.5, written "1.5", three
        // characters against four, so the cell stays Text and keeps its zero. "+5" fails likewise.
        if (written.size() != static_cast<std::size_t>(text.size())) continue;
        bool same = true;
        for (std::size_t i = 0; i < written.size() && same; ++i)
            same = static_cast<unsigned char>(written[i]) == Unit(text, i);
        if (same) return kind;
    }
    return CellColumn::Kind::Text;
}

} // namespace

std::size_t CellColumn::ViewHash::operator()(QStringView v) const noexcept { return qHash(v); }

CellColumn::CellColumn(int rows) { Resize(rows); }

CellColumn::Kind CellColumn::KindOfText(QStringView text, double& value) { return NumberKind(text, value); }

CellColumn CellColumn::FromTexts(const std::vector<QString>& texts)
{
    CellColumn column;
    column.kinds_.reserve(texts.size());
    for (const QString& text : texts) column.Append(text);
    column.FinishAppending();
    return column;
}

QString CellColumn::Text(int row) const
{
    const Kind kind = KindAt(row);
    if (kind == Kind::Empty) return QString();
    if (kind == Kind::Text) return TextOfCode(Code(row));
    // Writing the value again in the form its kind names gives back the very text of the cell, as
    // NumberKind accepts a number on that condition alone.
    char buffer[64];
    const std::string_view written = Written(Value(row), kind, buffer);
    return QString::fromLatin1(written.data(), static_cast<qsizetype>(written.size()));
}

void CellColumn::Store(std::size_t row, Kind kind, double value, std::uint32_t code)
{
    kinds_[row] = kind;
    if (kind == Kind::Fixed || kind == Kind::Scientific) {
        // The first number gives the column its values, one for every row, so that the same row
        // number fits kinds_ and values_.
        if (values_.empty()) values_.resize(kinds_.size(), 0.0);
        values_[row] = value;
    }
    if (kind == Kind::Text && codes_.empty()) codes_.resize(kinds_.size(), 0);
    // A row that stops being text returns to code 0. An old number may stay in values_, where Text
    // does not read it, as it goes by the kind.
    if (!codes_.empty()) codes_[row] = kind == Kind::Text ? code : 0;
}

std::uint32_t CellColumn::CodeOf(QStringView text)
{
    // The index of texts is built when first needed: appending from a file keeps its own.
    if (index_.empty())
        for (std::size_t code = 1; code < texts_.size(); ++code) index_.emplace(texts_[code], static_cast<std::uint32_t>(code));
    if (const auto it = index_.find(text); it != index_.end()) return it->second;
    // The next code is the length of the list, so a code is also the position of its text.
    const auto code = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(text.toString());
    index_.emplace(texts_.back(), code);
    return code;
}

std::uint32_t CellColumn::CodeOfUtf8(std::string_view text)
{
    if (const auto it = utf8Index_.find(text); it != utf8Index_.end()) return it->second;
    // Distinct bytes are distinct texts: the text is new.
    const auto code = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(TextDecoding::Utf8Text(text));
    utf8Index_.emplace(text, code);
    // The other index lacks the new text. Emptied, it is rebuilt in full by the next CodeOf, which
    // would otherwise give the same text a second code.
    index_.clear();
    return code;
}

void CellColumn::Set(int row, QStringView text)
{
    if (row < 0 || row >= Size()) return;
    const auto at = static_cast<std::size_t>(row);
    if (text.isEmpty()) {
        Store(at, Kind::Empty, 0.0, 0);
        return;
    }
    double value = 0.0;
    const Kind kind = NumberKind(text, value);
    Store(at, kind, value, kind == Kind::Text ? CodeOf(text) : 0);
}

void CellColumn::Append(QStringView text)
{
    Resize(Size() + 1);
    Set(Size() - 1, text);
}

void CellColumn::AppendUtf8(std::string_view text)
{
    Resize(Size() + 1);
    const auto at = kinds_.size() - 1;
    // Resize has already made the new row Empty.
    if (text.empty()) return;
    double value = 0.0;
    const Kind kind = NumberKind(text, value);
    Store(at, kind, value, kind == Kind::Text ? CodeOfUtf8(text) : 0);
}

// New rows come in as Empty, and a negative count is taken as 0. Arrays not yet in use stay
// unmade. Dropped rows leave their texts in the list, so the codes of the remaining rows hold.
void CellColumn::Resize(int rows)
{
    const auto n = static_cast<std::size_t>(rows < 0 ? 0 : rows);
    kinds_.resize(n, Kind::Empty);
    if (!values_.empty()) values_.resize(n, 0.0);
    if (!codes_.empty()) codes_.resize(n, 0);
}

// Row i takes the cell of row order[i]: {2, 0, 1} turns a, b, c into c, a, b. Reading from this
// column and writing to the copy keeps a cell from being overwritten before it has moved. Rows
// past the end of a shorter order keep their cells, and each entry used must be an existing row.
// Codes carry over unchanged because the list of texts is copied whole.
CellColumn CellColumn::Reordered(const std::vector<int>& order) const
{
    CellColumn column = *this;
    column.utf8Index_.clear();
    for (std::size_t i = 0; i < order.size() && i < kinds_.size(); ++i) {
        const auto from = static_cast<std::size_t>(order[i]);
        column.kinds_[i] = kinds_[from];
        if (!values_.empty()) column.values_[i] = values_[from];
        if (!codes_.empty()) column.codes_[i] = codes_[from];
    }
    return column;
}

// Drops the byte index alone; cells, codes and texts stay as they are.
void CellColumn::FinishAppending()
{
    utf8Index_ = {};
}
