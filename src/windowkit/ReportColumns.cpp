#include "windowkit/ReportColumns.h"

#include "windowkit/ReportTable.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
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

// The rows whose texts are measured: every written row and grid heading, and the grid's
// body whole or at kScannedGridRows rows spread evenly over it.
std::vector<int> ScannedRows(const ReportTable& table)
{
    const int rows = table.RowCount();
    int bodyFrom = rows;
    if (table.Grid) bodyFrom = std::min(rows, table.Grid->FirstRow + std::max(table.Grid->HeadingRows, 0));
    const int body = rows - bodyFrom;
    std::vector<int> scanned;
    scanned.reserve(static_cast<std::size_t>(bodyFrom + std::min(body, kScannedGridRows)));
    for (int r = 0; r < bodyFrom; ++r) scanned.push_back(r);
    if (body <= kScannedGridRows) {
        for (int r = bodyFrom; r < rows; ++r) scanned.push_back(r);
    } else {
        const double step = static_cast<double>(body - 1) / (kScannedGridRows - 1);
        for (int i = 0; i < kScannedGridRows; ++i) scanned.push_back(bodyFrom + static_cast<int>(std::lround(i * step)));
    }
    return scanned;
}

} // namespace

std::vector<Rule> Rules(const QString& widths, int columns)
{
    std::vector<Rule> rules(Index(std::max(columns, 0)));
    const QStringList entries = widths.split(u',', Qt::SkipEmptyParts);
    for (int c = 0; c < columns && c < entries.size(); ++c) {
        QString entry = entries[c].trimmed();
        Rule::Kind kind = Rule::Kind::Pixels;
        if (entry.endsWith(u'%')) kind = Rule::Kind::Percent;
        if (entry.endsWith(u'*')) kind = Rule::Kind::Share;
        if (kind != Rule::Kind::Pixels) entry.chop(1);
        bool okay = true; // a bare "*" is one share
        const double size = kind == Rule::Kind::Share && entry.isEmpty() ? 1.0 : entry.toDouble(&okay);
        if (!okay || !(size >= 0) || !std::isfinite(size)) continue;
        rules[Index(c)] = {kind, std::min(size, kWidest)};
    }
    return rules;
}

std::vector<int> ContentWidths(const ReportTable& table, int columns, const CellMeasure& measure,
                               const Numerics::Progress& progress)
{
    std::vector<int> content(Index(std::max(columns, 0)));
    // (characters, row) of the plain and the bold texts of one column; the longest of each
    // are measured, so that a short heading in bold is never passed over for longer cells.
    std::vector<std::pair<int, int>> plain, bold;
    const int perColumn = MeasuredPerColumn(columns);
    auto widest = [&](std::vector<std::pair<int, int>>& lengths, int column) {
        const auto measured = lengths.begin() + std::min<std::ptrdiff_t>(perColumn, std::ssize(lengths));
        std::nth_element(lengths.begin(), measured, lengths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        int width = 0;
        for (auto it = lengths.begin(); it != measured; ++it) {
            const int r = it->second;
            const ReportCell cell = table.Read(r, column);
            width = std::max(width, measure(cell.Text, cell.Bold, cell.Checked.has_value()));
        }
        return width;
    };
    const std::vector<int> scanned = ScannedRows(table);
    for (int c = 0; c < columns; ++c) {
        plain.clear();
        bold.clear();
        for (const int r : scanned) {
            const ReportCell cell = table.Read(r, c);
            if (cell.Text.isEmpty() && !cell.Checked) continue;
            (cell.Bold ? bold : plain).emplace_back(static_cast<int>(cell.Text.size()), r);
        }
        content[Index(c)] = std::max(widest(plain, c), widest(bold, c));
        if ((c + 1) % 1024 == 0) Numerics::Report(progress, c + 1, columns);
    }
    return content;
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
