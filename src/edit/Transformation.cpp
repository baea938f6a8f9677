/*
 * Turns one variable of the data model into a column of cells, one per observation. Numeric sends
 * a numeric variable to average ranks, standard scores or a value-by-value transform, while Codes
 * and Days serve a categorical one. Each starts from a column of empty cells and fills just those
 * it has a value for, so a bad variable index or an unusable value leaves blanks and never
 * shortens the column. The model's arrays are read from index 1 but cells count from 0, hence the
 * r - 1 wherever a cell is written.
 */
#include "edit/Transformation.h"

#include "data/ColumnWriter.h"
#include "model/DataModel.h"
#include "model/DerivedNumbers.h"
#include "model/Extraction.h"
#include "model/Transforms.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Ranks.h"
#include "numerics/StringRoutines.h"

#include <QDate>
#include <QTime>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

using Arrays::At;

namespace Transformation {

namespace {

constexpr Item CategoricalTable[] = {{Kind::Code, "Code"}, {Kind::Days, "Days"}};
// A caption here is more than a label: ValueByValue passes it to Numerics::Transform as the name
// of the transform to apply, so rewording one also changes what is looked up.
constexpr Item NumericTable[] = {
    {Kind::Ln, "Ln"},         {Kind::Log10, "Log10"},          {Kind::Log10Plus1, "Log10+1"},
    {Kind::Exp, "Exp"},       {Kind::Exp10, "Exp10"},          {Kind::SquareRoot, "Square Root"},
    {Kind::Square, "Square"}, {Kind::CubeRoot, "Cube Root"},   {Kind::Cube, "Cube"},
    {Kind::Reciprocal, "Reciprocal"}, {Kind::Rank, "Rank"},    {Kind::Standard, "Standard"},
    {Kind::Reliability, "Reliability"}};

} // namespace

std::span<const Item> CategoricalItems() { return CategoricalTable; }
std::span<const Item> NumericItems() { return NumericTable; }

QString Caption(Kind kind)
{
    for (std::span<const Item> items : {CategoricalItems(), NumericItems()})
        for (const Item& item : items)
            if (item.kind == kind) return QString::fromLatin1(item.caption);
    return {};
}

namespace {

bool Categorical(const DataModel& data, int g)
{
    // Both arrays are checked because Codes indexes Code() and Days indexes Categorical() with the
    // same g; index 0 counts as no variable.
    return g >= 1 && g <= UBound(data.Categorical()) && g <= UBound(data.Code());
}

bool Numerical(const DataModel& data, int v)
{
    return v >= 1 && v <= UBound(data.Present()) && v <= UBound(data.Continuous());
}

std::vector<QString> EmptyCells(const DataModel& data) { return std::vector<QString>(At(data.Observations())); }
CellColumn EmptyColumn(const DataModel& data) { return CellColumn(data.Observations()); }

// The observations 1 .. Observations that the arrays of a variable cover.
int Rows(const DataModel& data, std::size_t size) { return std::min(data.Observations(), static_cast<int>(size) - 1); }

// An average rank as the sheet prints it: a whole rank as a number (its shortest text), any
// other with two decimals. The average of tied ranks i .. j is (i + j) / 2, so the others
// are halves, whose two decimals are ".50" after the whole part; written so, not through
// the general formatter.
void SetRank(CellColumn& cells, int cell, double q)
{
    if (q == std::floor(q)) {
        cells.SetNumber(cell, q);
        return;
    }
    constexpr double kWholeDigitsExact = 9007199254740992.0; // 2^53
    // Doubling q tests for a half: 2.5 gives 5, which is whole, while 2.25 gives 4.5 and falls
    // through to the general formatter.
    if (q > 0 && q < kWholeDigitsExact && 2 * q == std::floor(2 * q)) {
        char text[32];
        // Three bytes are held back for the suffix. to_chars writes no terminating null, so the
        // length is passed on from the pointers: 2.5 writes "2", then ".50", four characters in
        // all.
        char* end = std::to_chars(text, text + sizeof text - 3, static_cast<long long>(std::floor(q))).ptr;
        std::memcpy(end, ".50", 3);
        cells.Set(cell, QString::fromLatin1(text, end + 3 - text));
        return;
    }
    cells.Set(cell, QString::fromStdString(StringRoutines::Format(q, "0.00")));
}

CellColumn Ranks(const DataModel& data, int v)
{
    CellColumn cells = EmptyColumn(data);
    Extraction::Column column = Extraction::Numerical(data, v, QString());
    std::vector<double> ranks;
    std::vector<int> order;
    Numerics::RanksAverage(column.Values, ranks, order);
    // A run of tied values shares one rank: its first cell is made, the others copy it.
    int previous = -1;
    for (int i = 1; i <= UBound(ranks); ++i) {
        // Two steps lead from a sorted position to a cell: order gives the place in column.Values,
        // and column.Rows gives that value's observation, counted from 1. Values 7, 3, 3 in
        // observations 1 to 3 have the sorted ranks 1.5, 1.5, 3; the ties go to cells 1 and 2, and
        // the 3 to cell 0.
        const int cell = column.Rows[At(order[At(i)])] - 1;
        // Ties are neighbours in sorted order, so comparing with the rank just before is enough.
        // The cell copied from may itself be a copy, which carries the text along a run of any
        // length.
        if (i > 1 && ranks[At(i)] == ranks[At(i - 1)]) cells.SetSameAs(cell, previous);
        else SetRank(cells, cell, ranks[At(i)]);
        previous = cell;
    }
    return cells;
}

CellColumn StandardScores(const DataModel& data, int v)
{
    CellColumn cells = EmptyColumn(data);
    const Extraction::Column column = Extraction::Numerical(data, v, QString());
    // The mean and deviation come from the extracted values, whereas the loop below goes through
    // the model's own arrays and scores each present observation.
    const double m = Numerics::Mean(column.Values);
    const double s = Numerics::StandardDeviation(column.Values);
    const auto& present = data.Present()[At(v)];
    const auto& x = data.Continuous()[At(v)];
    for (int r = 1; r <= Rows(data, present.size()); ++r)
        if (present[At(r)]) cells.SetNumber(r - 1, DerivedNumbers::AtCarriedDigits((x[At(r)] - m) / s));
    return cells;
}

// The value-by-value transforms, by the name the numeric transforms know them by; the
// logarithm of x + 1 is that of Log10 after the shift.
CellColumn ValueByValue(const DataModel& data, int v, Kind transform)
{
    CellColumn cells = EmptyColumn(data);
    const bool logPlusOne = transform == Kind::Log10Plus1;
    const Numerics::Transform single(Caption(logPlusOne ? Kind::Log10 : transform));
    const auto& present = data.Present()[At(v)];
    const auto& values = data.Continuous()[At(v)];
    for (int r = 1; r <= Rows(data, present.size()); ++r) {
        if (!present[At(r)]) continue;
        // The shift comes before the domain test, so Log10+1 accepts an x of 0 (log of 1, giving
        // 0) and turns 99 into 2.
        const double x = logPlusOne ? values[At(r)] + 1 : values[At(r)];
        if (!single.Okay(x)) continue;
        cells.SetNumber(r - 1, DerivedNumbers::AtCarriedDigits(single.Single(x)));
    }
    return cells;
}

} // namespace

std::vector<QString> Codes(const DataModel& data, int g)
{
    std::vector<QString> cells = EmptyCells(data);
    if (!Categorical(data, g)) return cells;
    const auto& codes = data.Code()[At(g)];
    // Levels are numbered from 1 and written from 0, so level 3 becomes "2"; a code of 0 or less
    // is no level and its cell stays empty.
    for (int r = 1; r <= Rows(data, codes.size()); ++r)
        if (codes[At(r)] > 0) cells[At(r - 1)] = QString::number(codes[At(r)] - 1);
    return cells;
}

std::optional<double> DayCount(const QString& text)
{
    // The date and the clock time as written, never through the local zone, so that a
    // daylight-saving change between two dates does not show (nor a time skipped by one).
    const QString trimmed = text.trimmed();
    QDate date;
    QTime time(0, 0);
    // indexOf gives -1 for a separator that is absent, so the larger result is the one found. A
    // written-out date such as "31 January 2024" is also cut here, at its first space, but the
    // rest is no ISO time, so date stays invalid and the locale formats below get the whole text.
    const qsizetype cut = std::max(trimmed.indexOf(u'T'), trimmed.indexOf(u' '));
    if (cut > 0) {
        time = QTime::fromString(trimmed.mid(cut + 1).trimmed(), Qt::ISODate);
        if (time.isValid()) date = QDate::fromString(trimmed.left(cut), Qt::ISODate);
    } else if (trimmed.size() == 10) {
        date = QDate::fromString(trimmed, Qt::ISODate);
    }
    if (!date.isValid()) {
        // The ISO attempt may have left a time behind although its date failed; a date read
        // through the locale counts from midnight.
        time = QTime(0, 0);
        const QLocale locale = QLocale::system();
        for (auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            date = locale.toDate(trimmed, format);
            if (date.isValid()) break;
        }
    }
    if (!date.isValid()) return std::nullopt;
    // Julian day numbers differ by whole calendar days, and the clock time adds a fraction: noon
    // on 2 January 1904 gives 1.5.
    static const qint64 epoch = QDate(1904, 1, 1).toJulianDay();
    return static_cast<double>(date.toJulianDay() - epoch) + time.msecsSinceStartOfDay() / 86400000.0;
}

std::vector<QString> Days(const DataModel& data, int g)
{
    std::vector<QString> cells = EmptyCells(data);
    if (!Categorical(data, g)) return cells;
    const auto& texts = data.Categorical()[At(g)];
    const int rows = Rows(data, texts.size());
    std::vector<double> days(At(rows) + 1, 0.0);
    double earliest = 0;
    for (int r = 1; r <= rows; ++r) {
        const std::optional<double> d = DayCount(texts[At(r)]);
        if (!d) continue;
        days[At(r)] = *d;
        // The earliest date is kept as a whole day so that its own time of day survives the
        // subtraction: counts of 1.75 and 2.25 have 1 as earliest and become 0.75 and 1.25.
        if (earliest == 0 || std::floor(*d) < earliest) earliest = std::floor(*d);
    }
    // A second pass is needed because the earliest day is known only once all the texts have been
    // read.
    for (int r = 1; r <= rows; ++r)
        if (days[At(r)] > 0) cells[At(r - 1)] = ColumnWriter::CarriedText(days[At(r)] - earliest);
    return cells;
}

std::optional<CellColumn> Numeric(const DataModel& data, int v, Kind transform)
{
    // Tested before the variable, so that Reliability gives no column even for an invalid v, which
    // a caller can tell from a column of empty cells.
    if (transform == Kind::Reliability) return std::nullopt;
    if (!Numerical(data, v)) return EmptyColumn(data);
    // The switch names each Kind and has no default, so a compiler that checks enum switches can
    // report a Kind added without a case. Those that break go on to ValueByValue.
    switch (transform) {
    case Kind::Rank:
        return Ranks(data, v);
    case Kind::Standard:
        return StandardScores(data, v);
    case Kind::Code:
    case Kind::Days:
    case Kind::Reliability:
        return EmptyColumn(data);
    case Kind::Ln:
    case Kind::Log10:
    case Kind::Log10Plus1:
    case Kind::Exp:
    case Kind::Exp10:
    case Kind::SquareRoot:
    case Kind::Square:
    case Kind::CubeRoot:
    case Kind::Cube:
    case Kind::Reciprocal:
        break;
    }
    return ValueByValue(data, v, transform);
}

} // namespace Transformation
