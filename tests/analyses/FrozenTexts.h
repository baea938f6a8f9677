#pragma once
// The texts R wrote for its reference values by the window's display rules (a "-shown" file
// beside a reference file of tests/fixtures/analyses, made by the same R script with
// display-rules.R), by key and rule: never the program's own formatters.
#include "DataFixtures.h"

#include <QStringList>

#include <map>
#include <stdexcept>
#include <string>

namespace AnalysesTest {

// The display rules of display-rules.R, in the order of the columns of a "-shown" file.
enum class Shown { Sig4 = 1, Sig4Signed, TwoDecimals, PValueTable, FourDecimals };

// The value under the key written by R with the display rule.
inline QString FrozenText(const char* file, const std::string& key, Shown rule)
{
    static std::map<std::string, std::map<std::string, QStringList>> files;
    auto& texts = files[file];
    if (texts.empty())
        for (const QString& line : FixtureText(file).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(u'\t');
            if (f.size() == 6) texts[f[0].toStdString()] = f;
        }
    const auto found = texts.find(key);
    if (found == texts.end()) throw std::runtime_error("no frozen text " + key);
    return found->second[static_cast<int>(rule)];
}

} // namespace AnalysesTest
