#pragma once
// Values frozen from R by tests/fixtures/analyses/make-categorical-reference.R, by key.
#include "DataFixtures.h"

#include <QStringList>

#include <map>
#include <stdexcept>
#include <string>

namespace AnalysesTest {

inline double CategoricalReference(const char* key)
{
    static const std::map<QString, double> values = [] {
        std::map<QString, double> read;
        for (const QString& line : FixtureText("categorical-reference.txt").split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            if (f.size() == 2) read[f[0]] = f[1].toDouble();
        }
        return read;
    }();
    const auto found = values.find(QString::fromLatin1(key));
    if (found == values.end()) throw std::runtime_error(std::string("no frozen value ") + key);
    return found->second;
}

} // namespace AnalysesTest
