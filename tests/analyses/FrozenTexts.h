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

// R's value under the key as a regression window or report must write it, by the display
// rule of its cell (regression-shown.txt, written by make-regression-reference.R).
inline QString RegressionText(const std::string& key, Shown rule = Shown::Sig4)
{
    return FrozenText("regression-shown.txt", key, rule);
}

// R's value under the key as the categorical window or its reports must write it
// (categorical-shown.txt, written by make-categorical-reference.R).
inline QString CategoricalText(const std::string& key, Shown rule = Shown::Sig4)
{
    return FrozenText("categorical-shown.txt", key, rule);
}

// A P value as a report line writes it after "P", from R's text by the table rule:
// " < 0.0001" below 0.0001, else " = " and its four decimals.
inline QString PEquals(const char* file, const std::string& key)
{
    const QString table = FrozenText(file, key, Shown::PValueTable);
    return table.startsWith(u'<') ? QStringLiteral(" < 0.0001") : QStringLiteral(" = ") + table;
}

inline QString CategoricalPEquals(const std::string& key) { return PEquals("categorical-shown.txt", key); }

} // namespace AnalysesTest
