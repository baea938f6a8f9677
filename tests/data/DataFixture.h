#pragma once
// Small helpers for the data tests: a data window filled from a text table, and the
// columns of the typed model as plain lists.
#include "data/DataWindow.h"
#include "model/PlainData.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace DataTest {

// A data window holding the table (TAB-, comma- or space-delimited text).
inline std::unique_ptr<DataWindow> Load(const QString& text)
{
    auto window = std::make_unique<DataWindow>();
    window->ImportData(text);
    return window;
}

// Lines joined by LF.
inline QString Lines(const QStringList& lines) { return lines.join(u'\n'); }

using ModelTest::Items;

inline QStringList Labels(const DataModel& data, int k)
{
    QStringList labels;
    for (int i = 1; i <= data.Groups()[static_cast<std::size_t>(k)]; ++i) labels << data.Group()[static_cast<std::size_t>(k)].Name[static_cast<std::size_t>(i)];
    return labels;
}

// One column of text cells under heading "G" (one observation per cell).
inline QString Column(const QStringList& cells, const QString& heading = QStringLiteral("G"))
{
    QString text = heading;
    for (const QString& cell : cells) text += u'\n' + (cell.isEmpty() ? QStringLiteral("*") : cell);
    return text;
}

// The kind of each column as the classification left it: "N" numeric, "C" categorical,
// "NC" numeric that also serves as categorical.
inline QStringList Kinds(const DataModel& data)
{
    QStringList kinds;
    for (int c = 1; c < static_cast<int>(data.Variable().size()); ++c)
        kinds << QString(data.NumericOfColumn(c) > 0 ? "N" : "") + (data.CategoricalOfColumn(c) > 0 ? "C" : "");
    return kinds;
}

// The values of the numeric column c (1-based column index), none where missing.
inline std::vector<std::optional<double>> Numbers(const DataModel& data, int c)
{
    std::vector<std::optional<double>> values;
    const int b = data.NumericOfColumn(c);
    if (b == 0) return values;
    for (int j = 1; j <= data.Observations(); ++j) {
        const std::size_t bj = static_cast<std::size_t>(j);
        values.push_back(data.Present()[static_cast<std::size_t>(b)][bj]
                             ? std::optional<double>(data.Continuous()[static_cast<std::size_t>(b)][bj])
                             : std::nullopt);
    }
    return values;
}

} // namespace DataTest
