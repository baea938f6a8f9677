#include "model/BlankHeadings.h"

#include <QSet>

namespace BlankHeadings {

void Name(std::vector<QString>& headings, std::size_t from)
{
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

} // namespace BlankHeadings
