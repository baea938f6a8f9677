#pragma once
// Tables given as counts for the tests of the windows that take them: a table whose last
// column is the counts, and the same table with each row repeated its count times.
#include <QString>
#include <QStringList>

namespace CountedTables {

struct Table {
    const char* Name;
    QString Text; // TAB-separated, the headings first, the counts last
};

// The table with each row repeated its count times; the counts column kept as an ordinary
// variable (so that both tables offer the same variables), or left out.
inline QString Expanded(const QString& text, bool keepCounts)
{
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    const auto kept = [&](const QString& line) { return (keepCounts ? line : line.section(u'\t', 0, -2)) + u'\n'; };
    QString expanded = kept(lines[0]);
    for (qsizetype i = 1; i < lines.size(); ++i) expanded += kept(lines[i]).repeated(lines[i].section(u'\t', -1).toInt());
    return expanded;
}

// The number of rows under the headings.
inline int Rows(const QString& text) { return static_cast<int>(text.split(u'\n', Qt::SkipEmptyParts).size()) - 1; }

} // namespace CountedTables
