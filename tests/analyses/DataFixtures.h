#pragma once
// Data windows for the analysis tests: from a fixture file or from literal text, opened the
// way the application opens a file (the new window becomes the front data window).
#include "data/DataWindow.h"
#include "model/TextDecoding.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace AnalysesTest {

inline std::unique_ptr<DataWindow> DataFromText(const QString& text)
{
    auto window = std::make_unique<DataWindow>();
    window->ImportData(text);
    return window;
}

inline QString FixturePath(const char* name) { return QStringLiteral(TAVRIN_FIXTURES "/analyses/") + QString::fromLatin1(name); }

inline QString FixtureText(const char* name)
{
    QFile file(FixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("missing fixture ") + name);
    return TextDecoding::Decode(file.readAll());
}

// The rows of a reference file that an R script wrote: TAB-separated fields, lines starting
// with "#" left out.
inline std::vector<QStringList> ReferenceRows(const char* name)
{
    std::vector<QStringList> rows;
    for (const QString& line : FixtureText(name).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('#')) rows.push_back(line.split('\t'));
    return rows;
}

// Comma-separated values as an array used from index 1.
inline std::vector<double> ValuesFromText(const QString& text)
{
    std::vector<double> x{0};
    for (const QString& value : text.split(',')) x.push_back(value.toDouble());
    return x;
}

inline std::unique_ptr<DataWindow> DataFromFixture(const char* name) { return DataFromText(FixtureText(name)); }

} // namespace AnalysesTest
