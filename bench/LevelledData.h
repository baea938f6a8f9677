#pragma once
// A numeric response Y around a mean that grows with its level, and a categorical G of
// `levels` levels, as TAB text: the data of the by-level window benchmarks.
#include <QString>

#include <random>

namespace Bench {

// Every `missingEvery`-th Y is missing ("*"); 0 leaves none missing.
inline QString LevelledData(int rows, int levels, unsigned seed, int missingEvery = 0)
{
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> noise(0, 10);
    std::uniform_int_distribution<int> level(1, levels);
    QString text = QStringLiteral("Y\tG\n");
    text.reserve(rows * 16);
    for (int i = 0; i < rows; ++i) {
        const int g = level(rng);
        const double y = 100 + g * 0.5 + noise(rng);
        const bool missing = missingEvery > 0 && i % missingEvery == 0;
        text += (missing ? QStringLiteral("*") : QString::number(y, 'f', 3)) + u'\t' +
                QStringLiteral("L%1").arg(g, 3, 10, QLatin1Char('0')) + u'\n';
    }
    return text;
}

} // namespace Bench
