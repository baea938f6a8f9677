#pragma once
// Values frozen from R into a reference file of tests/fixtures/analyses (key TAB value), by key.
#include "DataFixtures.h"

#include <QStringList>

#include <map>
#include <stdexcept>
#include <string>

namespace AnalysesTest {

// The value under the key in the named reference file.
inline double Frozen(const char* file, const std::string& key)
{
    static std::map<std::string, std::map<std::string, double>> files;
    auto& values = files[file];
    if (values.empty())
        for (const QString& line : FixtureText(file).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            if (f.size() == 2) values[f[0].toStdString()] = f[1].toDouble();
        }
    const auto found = values.find(key);
    if (found == values.end()) throw std::runtime_error("no frozen value " + key);
    return found->second;
}

} // namespace AnalysesTest
