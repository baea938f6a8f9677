#include "windowkit/ReportColumns.h"

#include "windowkit/ReportTable.h"
#include "cells/WidestText.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ReportColumns {

namespace {

constexpr double kWidest = 32000;

std::size_t Index(int column) { return static_cast<std::size_t>(column); }

// The width a column's rule gives it in a list of that width; 0 for a share or no rule.
double RuleWidth(const Rule& rule, int listWidth)
{
    switch (rule.Type) {
    case Rule::Kind::Pixels:
        return rule.Size;
    case Rule::Kind::Percent:
        return listWidth * rule.Size / 100;
    case Rule::Kind::Share:
    case Rule::Kind::None:
        return 0;
    }
    return 0;
}

// The rows whose texts are measured: every written row and grid heading (Written), and the
// grid's body whole or at kScannedGridRows rows spread evenly over it (Body).
struct ScannedRows {
    std::vector<int> Written;
    std::vector<int> Body;
};

// `count` indices from 0 to total - 1, spread evenly, the first and the last among them.
std::vector<int> Spread(int total, int count)
{
    std::vector<int> picked;
    if (total <= 0 || count <= 0) return picked;
    if (total <= count) {
        picked.resize(Index(total));
        std::iota(picked.begin(), picked.end(), 0);
        return picked;
    }
    picked.reserve(Index(count));
    const double step = count > 1 ? static_cast<double>(total - 1) / (count - 1) : 0;
    for (int i = 0; i < count; ++i) picked.push_back(static_cast<int>(std::lround(i * step)));
    return picked;
}

// The widest of a column's texts in the rows given, within the measurements a column of a
// table of `columns` columns has.
int WidestInColumn(const ReportTable& table, int column, const std::vector<int>& rows, int columns,
                   const CellMeasure& measure, Estimates& estimates)
{
    return WidestCell(rows, [&](int r) { return table.Read(r, column); }, estimates, measure, MeasuredPerColumn(columns));
}

ScannedRows Scanned(const ReportTable& table)
{
    const int rows = table.RowCount();
    int bodyFrom = rows;
    if (table.Grid) bodyFrom = std::min(rows, table.Grid->FirstRow + std::max(table.Grid->HeadingRows, 0));
    ScannedRows scanned;
    scanned.Written.resize(Index(bodyFrom));
    std::iota(scanned.Written.begin(), scanned.Written.end(), 0);
    scanned.Body = Spread(rows - bodyFrom, kScannedGridRows);
    for (int& r : scanned.Body) r += bodyFrom;
    return scanned;
}

// Which columns have their grid body read: every column, or of a grid of more than
// kScannedGridColumns number columns, that many spread evenly over them.
std::vector<bool> SampledColumns(const ReportTable& table, int columns)
{
    std::vector<bool> sampled(Index(std::max(columns, 0)), true);
    if (!table.Grid) return sampled;
    const int from = std::clamp(table.Grid->NumberColumnsFrom, 0, std::min(columns, table.Grid->Columns));
    const int numberColumns = std::min(columns, table.Grid->Columns) - from;
    if (numberColumns <= kScannedGridColumns) return sampled;
    std::fill(sampled.begin() + from, sampled.begin() + from + numberColumns, false);
    for (const int c : Spread(numberColumns, kScannedGridColumns)) sampled[Index(from + c)] = true;
    return sampled;
}

// The widest body of a grid's number columns that were not sampled, at least `found` (the
// sample's): the columns whose shapes' room exceeds what is found so far are read, widest
// shape first, until the next one's room is no more than that; a column of unknown shape
// is always read.
int WidestBody(const ReportGrid& grid, int columns, const std::vector<bool>& sampled, int found,
               const ShapeMeasure& shapeRoom, const std::function<int(int column)>& readBody)
{
    std::vector<std::pair<int, int>> rooms; // (room at most, column)
    const int last = std::min(columns, grid.Columns);
    for (int c = std::max(grid.NumberColumnsFrom, 0); c < last; ++c) {
        if (sampled[Index(c)]) continue;
        int room = 0;
        for (const CellRoom::NumberShape& shape : grid.BodyShapes(c))
            room = std::max(room, shape.Known() ? shapeRoom(shape) : std::numeric_limits<int>::max());
        if (room > found) rooms.emplace_back(room, c);
    }
    std::sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [room, c] : rooms) {
        if (room <= found) break;
        found = std::max(found, readBody(c));
    }
    return found;
}

} // namespace

int WidestCell(const std::vector<int>& keys, const std::function<ReportCell(int key)>& read, Estimates& estimates,
               const CellMeasure& measure, int measuredAtMost)
{
    auto room = [&](const ReportCell& cell) { return measure(cell.Text, cell.Bold, cell.Checked.has_value()); };
    auto shown = [](const ReportCell& cell) { return !cell.Text.isEmpty() || cell.Checked; };
    // No more cells than are measured: each is, with no estimate to order them.
    if (std::ssize(keys) <= measuredAtMost) {
        int width = 0;
        for (const int key : keys)
            if (const ReportCell cell = read(key); shown(cell)) width = std::max(width, room(cell));
        return width;
    }
    // (estimated width, key) of the plain and of the bold texts.
    std::vector<std::pair<int, int>> plain, bold;
    for (const int key : keys) {
        const ReportCell cell = read(key);
        if (!shown(cell)) continue;
        if (cell.Bold) bold.push_back({estimates.Bold.Of(cell.Text, cell.Checked.has_value()), key});
        else plain.push_back({estimates.Plain.Of(cell.Text, cell.Checked.has_value()), key});
    }
    auto measured = [&](int key) { return room(read(key)); };
    return std::max(CellRoom::Widest(plain, measuredAtMost, measured), CellRoom::Widest(bold, measuredAtMost, measured));
}

std::vector<Rule> Rules(const QString& widths, int columns)
{
    std::vector<Rule> rules(Index(std::max(columns, 0)));
    // Read in place: a table of a column per level gives hundreds of thousands of entries.
    int c = 0;
    for (QStringView entry : QStringView(widths).tokenize(u',', Qt::SkipEmptyParts)) {
        if (c >= columns) break;
        entry = entry.trimmed();
        Rule::Kind kind = Rule::Kind::Pixels;
        if (entry.endsWith(u'%')) kind = Rule::Kind::Percent;
        if (entry.endsWith(u'*')) kind = Rule::Kind::Share;
        if (kind != Rule::Kind::Pixels) entry.chop(1);
        bool okay = true; // a bare "*" is one share
        const double size = kind == Rule::Kind::Share && entry.isEmpty() ? 1.0 : entry.toDouble(&okay);
        if (okay && size >= 0 && std::isfinite(size)) rules[Index(c)] = {kind, std::min(size, kWidest)};
        ++c;
    }
    return rules;
}

std::vector<int> ContentWidths(const ReportTable& table, int columns, const CellMeasure& measure,
                               const Numerics::Progress& progress, const ShapeMeasure& shapeRoom,
                               std::vector<bool>* deferred)
{
    std::vector<int> content(Index(std::max(columns, 0)));
    if (deferred) deferred->assign(content.size(), false);
    Estimates estimates(measure);
    auto widest = [&](int column, const std::vector<int>& rows) {
        return WidestInColumn(table, column, rows, columns, measure, estimates);
    };
    const ScannedRows rows = Scanned(table);
    std::vector<int> everyRow = rows.Written;
    everyRow.insert(everyRow.end(), rows.Body.begin(), rows.Body.end());
    const ReportGrid* grid = table.Grid ? &*table.Grid : nullptr;
    const std::vector<bool> sampled = SampledColumns(table, columns);
    auto numberColumn = [&](int c) { return grid && c >= grid->NumberColumnsFrom && c < grid->Columns; };
    // A grid's number columns hold numbers of one kind: those whose body is not read take
    // the widest body of the columns read.
    int sampledBody = 0;
    int sampledWritten = 0;
    for (int c = 0; c < columns; ++c) {
        if (!numberColumn(c)) content[Index(c)] = widest(c, everyRow);
        else if (sampled[Index(c)]) {
            const int body = widest(c, rows.Body);
            const int written = widest(c, rows.Written);
            sampledBody = std::max(sampledBody, body);
            sampledWritten = std::max(sampledWritten, written);
            content[Index(c)] = std::max(body, written);
        }
        if ((c + 1) % 1024 == 0) Numerics::Report(progress, c + 1, columns);
    }
    if (deferred) {
        for (int c = 0; c < columns; ++c)
            if (numberColumn(c) && !sampled[Index(c)]) {
                content[Index(c)] = std::max(sampledBody, sampledWritten);
                (*deferred)[Index(c)] = true;
            }
        return content;
    }
    if (grid && grid->BodyShapes && shapeRoom) sampledBody = WidestBody(*grid, columns, sampled, sampledBody, shapeRoom,
                                                                     [&](int c) { return widest(c, rows.Body); });
    for (int c = 0; c < columns; ++c)
        if (numberColumn(c) && !sampled[Index(c)]) content[Index(c)] = std::max(sampledBody, widest(c, rows.Written));
    return content;
}

int ColumnContent(const ReportTable& table, int column, int columns, const CellMeasure& measure, Estimates& estimates)
{
    const ScannedRows rows = Scanned(table);
    return std::max(WidestInColumn(table, column, rows.Body, columns, measure, estimates),
                    WidestInColumn(table, column, rows.Written, columns, measure, estimates));
}

std::vector<int> Widths(const std::vector<Rule>& rules, const std::vector<int>& content, int listWidth)
{
    const std::size_t n = std::min(rules.size(), content.size());
    std::vector<double> widths(n);
    double shares = 0;
    for (std::size_t c = 0; c < n; ++c) {
        widths[c] = std::max(RuleWidth(rules[c], listWidth), static_cast<double>(content[c]));
        if (rules[c].Type == Rule::Kind::Share) shares += rules[c].Size;
    }
    // The shares divide what the other columns leave, each keeping at least its texts.
    double others = 0;
    for (std::size_t c = 0; c < n; ++c)
        if (rules[c].Type != Rule::Kind::Share) others += widths[c];
    const double left = std::max(0.0, listWidth - others);
    for (std::size_t c = 0; c < n && shares > 0; ++c)
        if (rules[c].Type == Rule::Kind::Share) widths[c] = std::max(widths[c], left * rules[c].Size / shares);
    // Too wide for the list: the relative columns give back what they hold beyond their texts.
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    double slack = 0;
    for (std::size_t c = 0; c < n; ++c)
        if (rules[c].Type == Rule::Kind::Percent || rules[c].Type == Rule::Kind::Share) slack += widths[c] - content[c];
    if (total > listWidth && slack > 0) {
        const double giveBack = std::min(slack, total - listWidth) / slack;
        for (std::size_t c = 0; c < n; ++c)
            if (rules[c].Type == Rule::Kind::Percent || rules[c].Type == Rule::Kind::Share)
                widths[c] -= (widths[c] - content[c]) * giveBack;
    }
    std::vector<int> result(n);
    for (std::size_t c = 0; c < n; ++c)
        // Never below the text, whatever the rounding of the shares given back.
        result[c] = std::max(content[c], static_cast<int>(std::min(std::floor(widths[c] + 1e-6), kWidest)));
    return result;
}

int NeededWidth(const std::vector<Rule>& rules, const std::vector<int>& content)
{
    double needed = 0;
    for (std::size_t c = 0; c < rules.size() && c < content.size(); ++c)
        needed += rules[c].Type == Rule::Kind::Pixels ? std::max(rules[c].Size, static_cast<double>(content[c]))
                                                      : content[c];
    return static_cast<int>(std::min(std::ceil(needed), kWidest));
}

} // namespace ReportColumns
