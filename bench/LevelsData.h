#pragma once
// Tables with a text variable of many levels, as TAB text: Id of `levels` levels (each at
// least once, the other rows drawn at random), G of `groups` levels drawn at random and a
// numeric Y. The data of the many-level benchmarks; `WriteLevels` writes the same table to
// a file for R's table() (bench/levels_table.R).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>

namespace Bench {

inline QByteArray LevelsData(int rows, int levels, int groups, unsigned seed = 46)
{
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> level(1, std::max(levels, 1));
    std::uniform_int_distribution<int> group(1, std::max(groups, 1));
    std::normal_distribution<double> noise(100, 10);
    QByteArray text("Id\tG\tY\n");
    text.reserve(static_cast<qsizetype>(rows) * 24);
    for (int i = 0; i < rows; ++i) {
        const int id = i < levels ? i + 1 : level(rng);
        text += "ID" + QByteArray::number(id) + "\tG" + QByteArray::number(group(rng)) + '\t' +
                QByteArray::number(noise(rng), 'f', 2) + '\n';
    }
    return text;
}

inline bool WriteLevels(const QString& path, int rows, int levels, int groups)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(LevelsData(rows, levels, groups)) >= 0;
}

} // namespace Bench
