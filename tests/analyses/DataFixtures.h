#pragma once
// Data windows for the analysis tests: from a fixture file or from literal text, opened the
// way the application opens a file (the new window becomes the front data window).
#include "data/DataWindow.h"
#include "data/TextDecoding.h"

#include <QFile>
#include <QString>

#include <memory>
#include <stdexcept>
#include <string>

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

inline std::unique_ptr<DataWindow> DataFromFixture(const char* name) { return DataFromText(FixtureText(name)); }

} // namespace AnalysesTest
