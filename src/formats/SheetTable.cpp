#include "formats/SheetTable.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace {

// from: the first heading to name.
void NameBlankHeadings(std::vector<QString>& headings, std::size_t from)
{
    // Names compared without regard to case, as the variable popups find them.
    QSet<QString> taken;
    for (const QString& heading : headings)
        if (!heading.isEmpty()) taken.insert(heading.toCaseFolded());
    for (std::size_t c = from; c < headings.size(); ++c) {
        if (!headings[c].isEmpty()) continue;
        const QString name = QStringLiteral("X%1").arg(c + 1);
        QString unique = name;
        // Each step takes a suffix no earlier one took; there are fewer names than steps.
        for (std::size_t k = 1; taken.contains(unique.toCaseFolded()) && k <= headings.size(); ++k)
            unique = name + u'.' + QString::number(k);
        taken.insert(unique.toCaseFolded());
        headings[c] = unique;
    }
}

} // namespace

TextImport::Table SheetTable(TableBuilder& builder)
{
    const int first = builder.FirstFilledColumn();
    TextImport::Table table = builder.Finish();
    if (!table.Refusal.isEmpty() || table.OriginalVariables == 0) return table;
    const auto leading = static_cast<std::size_t>(std::max(first, 0));
    if (leading > 0 && leading < table.Columns.size()) {
        table.Columns.erase(table.Columns.begin(), table.Columns.begin() + static_cast<std::ptrdiff_t>(leading));
        table.Headings.erase(table.Headings.begin(), table.Headings.begin() + static_cast<std::ptrdiff_t>(leading));
        table.OriginalVariables = static_cast<int>(table.Columns.size());
        table.ColumnCount = table.OriginalVariables;
        QStringList widths;
        for (std::size_t c = 0; c < table.Columns.size(); ++c) widths << QStringLiteral("80");
        table.Widths = widths.join(u',');
    }
    const bool rowNames = builder.Headed(first) && table.Headings.size() > 1 && table.Headings.front().isEmpty() &&
                          std::any_of(table.Headings.begin() + 1, table.Headings.end(), [](const QString& h) { return !h.isEmpty(); });
    NameBlankHeadings(table.Headings, rowNames ? 1 : 0);
    return table;
}
